/*
 * Forwards every call to the implementor picked by provider name at construction. An unknown name
 * is logged once, there and then; afterwards each call finds a null pointer and does nothing, or
 * answers that no video is ready.
 */
#include "libKelSDK/core/ads/KelRewardedVideoAbstraction.h"

#include "libKelSDK/core/KelLog.h"

KelRewardedVideoAbstraction::KelRewardedVideoAbstraction(const std::string& provider)
    : m_implementor(KelRewardedVideoImplementor::Create(provider)) {
    if (m_implementor) return;
    KelLog(KEL_LOG_ERROR, "%s:%d, %s", __func__, __LINE__, ("incorrect rewarded video provider: " + provider).c_str());
}

void KelRewardedVideoAbstraction::init(const KelRewardedVideoConfig& config) {
    if (m_implementor) m_implementor->init(config);
}

bool KelRewardedVideoAbstraction::isRewardedVideoReady() {
    return m_implementor && m_implementor->isRewardedVideoReady();
}

void KelRewardedVideoAbstraction::showRewardedVideo() {
    if (m_implementor) m_implementor->showRewardedVideo();
}
