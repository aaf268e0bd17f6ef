#pragma once

#include <atomic>

namespace corvella::platform {

// The one way a service of the platform layer is replaced, in tests: the service is a class with virtual members
// whose own implementation is the real one, reached through Service::instance(). A Service::Override made with
// another implementation answers in its place for as long as it lives, then the one before answers again.
// Overrides nest. The slot is atomic, so any thread may ask for the instance; an override must outlive every worker
// that may use it.
template <class Service> class Replaceable
{
public:
    static Service& instance()
    {
        Service* replacement = slot().load(std::memory_order_acquire);
        return replacement ? *replacement : system();
    }

    class Override
    {
    public:
        explicit Override(Service& replacement) : m_previous(slot().exchange(&replacement, std::memory_order_acq_rel))
        {
        }
        ~Override() { slot().store(m_previous, std::memory_order_release); }
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Service* m_previous;
    };

protected:
    Replaceable() = default;
    ~Replaceable() = default;

private:
    static Service& system()
    {
        static Service real;
        return real;
    }

    static std::atomic<Service*>& slot()
    {
        static std::atomic<Service*> current{nullptr};
        return current;
    }
};

} // namespace corvella::platform
