#include "workers/FirstRunReport.h"

#include "links/MyLinks.h"
#include "links/OpenURL.h"
#include "platform/core/Clock.h"
#include "platform/core/GuidGenerator.h"
#include "protect/StringHelpers.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <memory>
#include <stdexcept>
#include <vector>

namespace corvella {

namespace {

// Each "%s" takes the next value in turn, "%%" stands for "%". Any other "%", or too few values, is an error, as in
// the format routines the address template is written for.
std::string fillTemplate(const std::string& pattern, const std::vector<std::string>& values)
{
    std::string result;
    auto value = values.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '%') {
            result += pattern[at];
        } else if (pattern.compare(at, 2, "%%") == 0) {
            result += '%';
            ++at;
        } else if (pattern.compare(at, 2, "%s") == 0 && value != values.end()) {
            result += *value++;
            ++at;
        } else {
            throw std::invalid_argument("Format '" + pattern + "' invalid or incompatible with argument");
        }
    }
    return result;
}

// Any registry error counts as not done.
bool firstRunDone(const platform::UserRegistry::Location& registry, const std::string& keyPath)
{
    try {
        return platform::registryHasValue(registry, keyPath, "g");
    } catch (const std::exception&) {
        return false;
    }
}

// "g" and "d" go in together, so that a mark never lacks its date. A registry error leaves both out; the page then
// opens again at the next start.
void writeFirstRunMark(const platform::UserRegistry::Location& registry, const std::string& keyPath,
                       const std::string& guid, const std::string& date)
{
    try {
        platform::registryWriteStrings(registry, keyPath, {{"g", guid}, {"d", date}});
    } catch (const std::exception&) {
    }
}

// The build text is bytes from v.dat, in no known encoding. Each byte is read as one character (Latin-1) wherever it
// becomes text, as the hash reads it: the server decodes the address back to the very bytes it hashes, and distinct
// builds get distinct registry keys.
std::string buildInAddress(const std::string& build)
{
    return QByteArray::fromStdString(build).toPercentEncoding().toStdString();
}

std::string buildInKey(const std::string& build)
{
    return QString::fromLatin1(build.data(), static_cast<qsizetype>(build.size())).toStdString();
}

} // namespace

void StartFirstRunLink(const std::function<void(std::exception_ptr)>& reportError, std::chrono::milliseconds delay)
{
    // The worker is made when the delay is over, still on this thread: gathering its facts (the build file, the
    // address, a GUID) stays off the start-up path, and a program that ends first has nothing to free.
    QTimer::singleShot(delay, QCoreApplication::instance(), [reportError] {
        try {
            auto worker = std::make_unique<TCountRunTimesToServerLink>();
            worker->setFreeOnTerminate(true);
            worker->Start();
            worker.release();
        } catch (...) {
            reportError(std::current_exception());
        }
    });
}

TCountRunTimesToServerLink::TCountRunTimesToServerLink()
{
    try {
        Facts facts;
        facts.version = LinkAppVersion();
        facts.title = LinkAppName();
        facts.guid = platform::NewGuidString(false);
        facts.date = platform::GetDateStamp();
        GetWelcomeURL(facts.welcomeTemplate);
        facts.registry = platform::UserRegistry::instance().location();
        m_facts = std::move(facts);
    } catch (...) {
    }
}

void TCountRunTimesToServerLink::execute()
{
    if (!m_facts)
        return;
    const Facts& facts = *m_facts;
    const std::string keyPath = "Software\\Lumbrik\\firstrun\\" + facts.title + "\\" + buildInKey(facts.version);
    const std::string hash = CharCodeHash(facts.title + facts.version + facts.guid);
    const std::string address = fillTemplate(facts.welcomeTemplate, {ReplaceInText(facts.title, " ", "%20", false),
                                                                     buildInAddress(facts.version), facts.guid, hash});
    if (firstRunDone(facts.registry, keyPath))
        return;
    OpenURL(address, 0);
    writeFirstRunMark(facts.registry, keyPath, facts.guid, facts.date);
}

} // namespace corvella
