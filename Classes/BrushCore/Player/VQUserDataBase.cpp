#include "Classes/BrushCore/Player/VQUserDataBase.h"

#include "Classes/BrushCore/Storage/IStore.h"
#include "libKelSDK/core/crypto/KelCrypto.h"

void VQUserDataBase::OnDataUpdated() {
    if (!m_store) return;
    // The text that is compared is the one written: a profile is written out once, not twice.
    const std::string text = toJSONStream();
    std::string digest = KelCrypto::CalcMD5(text);
    if (digest != m_lastDigest && m_store->StoreText(text)) m_lastDigest = std::move(digest);
}

void VQUserDataBase::SetStore(IStore* store) {
    m_store = store;
    m_lastDigest.clear();
}
