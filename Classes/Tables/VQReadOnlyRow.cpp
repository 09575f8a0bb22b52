/*
 * Makes writing such a row yield a null JSON value.
 */
#include "Classes/Tables/VQReadOnlyRow.h"

#include <json/value.h>

Json::Value VQReadOnlyRow::toJSON() const {
    // A default Json::Value is null, not an empty object.
    return {};
}
