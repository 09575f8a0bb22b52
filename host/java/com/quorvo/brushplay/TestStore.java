// The desktop's store. It takes no money, and sells everything unless it is told otherwise.
package com.quorvo.brushplay;

import com.pondlark.kelsdk.SdkThread;

public final class TestStore {
    private static volatile int outcome = GlenFair.PURCHASE_SUCCEEDED;

    /** How purchases end from now on: one of GlenFair's PURCHASE constants. */
    public static void setOutcome(int result) {
        outcome = result;
    }

    static void sell(int request, String productId) {
        int result = outcome;
        System.out.println("Test store, no money taken: " + productId);
        SdkThread.post(() -> GlenFair.OnPurchaseFinished(request, result));
    }
}
