#include "Classes/BrushCore/Player/VQUserDataBase.h"

#include "Classes/BrushCore/Storage/IStore.h"

void VQUserDataBase::OnDataUpdated() {
    if (!m_store) return;
    std::string digest = getMD5Digest();
    if (digest != m_lastDigest && m_store->Store(this)) m_lastDigest = std::move(digest);
}

void VQUserDataBase::SetStore(IStore* store) {
    m_store = store;
    m_lastDigest.clear();
}
