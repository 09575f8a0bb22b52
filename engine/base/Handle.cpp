#include "engine/base/Handle.h"

namespace engine {

void Object::release() const {
    if (--m_count > 0) return;
    if (m_alive) *m_alive = false;
    // A handle made and dropped by a destructor must not delete the object a second time.
    m_count = 1;
    delete this;
}

std::shared_ptr<const bool> Object::aliveFlag() const {
    if (!m_alive) m_alive = std::make_shared<bool>(true);
    return m_alive;
}

}  // namespace engine
