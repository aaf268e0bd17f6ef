#include "upgrader/UpgradeContract.h"

namespace corvella::upgrader {

namespace {

constexpr std::string_view kMarker = " +";

char digitOf(Request::Method method)
{
    return method == Request::Method::Setup ? '1' : '0';
}

} // namespace

std::vector<std::string> upgraderArguments(const Request& request)
{
    return {request.target, std::string(kMarker.substr(1)) + request.restartText + digitOf(request.method)};
}

std::optional<Request> parseUpgraderArguments(const std::vector<std::string>& arguments, std::string& problem)
{
    std::string line;
    for (std::size_t at = 0; at < arguments.size(); ++at)
        line += (at == 0 ? "" : " ") + arguments[at];
    const std::size_t marker = line.rfind(kMarker);
    if (marker == std::string::npos) {
        problem = "no \" +\" after the target";
        return std::nullopt;
    }
    if (marker == 0) {
        problem = "the target is empty";
        return std::nullopt;
    }
    const std::string tail = line.substr(marker + kMarker.size());
    if (tail.empty() ||
        (tail.back() != digitOf(Request::Method::SelfUpgrade) && tail.back() != digitOf(Request::Method::Setup))) {
        problem = "the text after \" +\" must end in the digit 0 or 1";
        return std::nullopt;
    }
    const Request::Method method =
        tail.back() == digitOf(Request::Method::Setup) ? Request::Method::Setup : Request::Method::SelfUpgrade;
    return Request{line.substr(0, marker), tail.substr(0, tail.size() - 1), method};
}

} // namespace corvella::upgrader
