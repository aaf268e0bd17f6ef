#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A command line from fuzz input: arguments separated by NUL bytes, as the kernel hands them over.
inline std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back().push_back(static_cast<char>(data[i]));
    }
    if (size == 0)
        arguments.clear();
    return arguments;
}
