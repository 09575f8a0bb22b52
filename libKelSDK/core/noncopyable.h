// The base of objects that own something and so cannot be copied.
#pragma once

namespace kelsdk {

class noncopyable {
public:
    noncopyable(const noncopyable&) = delete;
    noncopyable& operator=(const noncopyable&) = delete;
    virtual ~noncopyable() = default;

protected:
    noncopyable() = default;
};

}  // namespace kelsdk
