/*
 * Ties BeginBatch() and EndBatch() to a scope, so an early return ends the batch too.
 */
#include "Classes/BrushCore/Storage/VQDBBatch.h"

#include "Classes/BrushCore/Storage/VQDBHandler.h"

VQDBBatch::VQDBBatch() {
    VQDBHandler::GetInstance()->BeginBatch();
}

VQDBBatch::~VQDBBatch() {
    VQDBHandler::GetInstance()->EndBatch();
}
