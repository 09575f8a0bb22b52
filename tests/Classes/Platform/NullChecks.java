// Java code that relies on the machine's own SIGSEGV handler: compiled, a read through null is a fault that Java turns
// into a NullPointerException. The crash tests define this class in the running machine.
final class NullChecks {
    private int value = 1;

    private NullChecks() {}

    /** Reads through null on every second call, long enough for the read to be compiled; returns the exceptions. */
    static int countCaught(int reads) {
        final NullChecks box = new NullChecks();
        int caught = 0;
        for (int i = 0; i < reads; i++) {
            try {
                read(i % 2 == 0 ? null : box);
            } catch (NullPointerException expected) {
                caught++;
            }
        }
        return caught;
    }

    private static int read(NullChecks box) {
        return box.value;
    }
}
