// Process-wide objects that Java threads and static destructors may still use while the process ends.
#pragma once

// The one T: made by whichever thread asks first, and never destroyed.
template <class T>
T& KelImmortal() {
    static union Holder {
        Holder() : object() {}
        ~Holder() {}
        T object;
    } holder;
    return holder.object;
}
