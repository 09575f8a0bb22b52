// The Java thread from which the desktop's stand-ins for ads, videos and the store answer, as a phone's would.
package com.pondlark.kelsdk;

import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

public final class SdkThread {
    private static final ExecutorService EXECUTOR = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "sdk");
        thread.setDaemon(true);
        return thread;
    });

    public static void post(Runnable work) {
        EXECUTOR.execute(work);
    }

    /** Waits until everything posted so far has run. */
    public static void drain() throws InterruptedException, ExecutionException {
        EXECUTOR.submit(() -> {}).get();
    }
}
