/*
 * Gives each purchase callback the next number, starting from 1, and runs it from the SDK's queue
 * once that number is reported.
 */
#include "Classes/Platform/VQPendingPurchases.h"

#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelSDKUtil.h"

namespace {

// Touched on the GL thread only.
struct Requests {
    std::map<int, std::function<void(VQ_PURCHASE_RESULT)>> callbacks;
    int last = 0;
};

}  // namespace

int VQPendingPurchases::Add(std::function<void(VQ_PURCHASE_RESULT)> done) {
    auto& requests = KelImmortal<Requests>();
    requests.callbacks[++requests.last] = std::move(done);
    return requests.last;
}

void VQPendingPurchases::Finish(int request, VQ_PURCHASE_RESULT result) {
    KelSDKUtil::getInstance()->SafeAsyncCall([=] {
        // extract takes the entry out before the callback runs, so a repeated or unknown number
        // finds nothing.
        const auto entry = KelImmortal<Requests>().callbacks.extract(request);
        if (entry && entry.mapped()) entry.mapped()(result);
    });
}
