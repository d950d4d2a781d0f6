#pragma once

#include <functional>
#include <utility>

// A registration that ends when this object is destroyed or reset. Move-only, so exactly one owner
// decides when the listener goes away.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    ~Subscription() { reset(); }

    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void reset();
    bool active() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};
