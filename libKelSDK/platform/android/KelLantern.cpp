#include "libKelSDK/core/KelLantern.h"

#include <atomic>

#include "engine/jni/JavaClass.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/thread/KelChainMessage.h"

namespace {

constexpr engine::jni::JavaClass kLantern("com/pondlark/liblantern/Lantern");

std::atomic<KelLanternDelegate*> s_delegate{nullptr};

class VQLantShowABanner : public IKelMessage {
public:
    explicit VQLantShowABanner(std::string user) : m_user(std::move(user)) {}

    void Handle() override { kLantern.call("OnLantShowABanner", m_user); }

private:
    std::string m_user;
};

class VQInitGCMCallback : public KelChainMessage {
public:
    VQInitGCMCallback(std::string user, std::shared_ptr<IKelMessage> next)
        : KelChainMessage(std::move(next)), m_user(std::move(user)) {}

private:
    void doHandle() override { kLantern.call("OnInitGCM", m_user); }

    std::string m_user;
};

class VQLantCallLog : public KelChainMessage {
public:
    explicit VQLantCallLog(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

private:
    void doHandle() override { kLantern.call("OnLantLog", m_lines); }

    std::vector<std::string> m_lines;
};

KelMessageQueue& Queue() {
    return *KelSDKUtil::getInstance()->GetMessageQueue();
}

}  // namespace

void KelLantern::SetDelegate(KelLanternDelegate* delegate) {
    s_delegate = delegate;
}

void KelLantern::OnLogin(const char* user, int) {
    const std::string name = user ? user : "";
    KelLog("Lant Login %s", name.c_str());
    if (name.empty()) return;
    Queue().AddMessage(std::make_shared<VQInitGCMCallback>(name, std::make_shared<VQLantShowABanner>(name)));
}

void KelLantern::SendLog(const std::vector<std::string>& lines) {
    Queue().AddMessage(std::make_shared<VQLantCallLog>(lines));
}

void KelLantern::OnLantEvent() {
    kLantern.call("OnLantEvent");
}

void KelLantern::ShowWebpage(const char* url) {
    kLantern.call("OnLantWebpage", url);
}

void KelLantern::InitToast() {
    kLantern.call("InitToast");
}

void KelLantern::OnToastPromotion() {
    kLantern.call("OnToastPromotion");
}

extern "C" JNIEXPORT void Java_com_pondlark_liblantern_Lantern_GetPromotionButtonImagePathFinished(JNIEnv* env, jclass,
                                                                                                   jstring path) {
    if (auto* delegate = s_delegate.load()) delegate->OnPromotionButtonImagePath(engine::jni::toUtf8(env, path));
}
