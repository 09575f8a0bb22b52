// The purchases on which the store has not yet reported.
#pragma once

#include "Classes/Platform/VQPlatformUtil.h"

class VQPendingPurchases {
public:
    // On the GL thread. Returns the number under which the store is to report.
    static int Add(std::function<void(VQ_PURCHASE_RESULT)> done);

    // On any thread. Only a request's first report counts; its callback runs when the SDK's queue is next handled.
    static void Finish(int request, VQ_PURCHASE_RESULT result);
};
