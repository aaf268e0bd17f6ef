#pragma once

#include <cstdint>

namespace corvella {

// Where long work reports how far it got, and learns whether the user wants it cancelled.
class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    virtual void start(std::uint64_t totalBytes) = 0;
    // `bytes` more have been read (0 when only a list file was finished); returning false cancels the work (it
    // then raises OperationCancelled).
    virtual bool advance(std::uint64_t bytes) = 0;
};

class NoProgress final : public ProgressSink
{
public:
    void start(std::uint64_t) override {}
    bool advance(std::uint64_t) override { return true; }
};

} // namespace corvella
