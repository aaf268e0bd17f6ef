#include "language/ProgramLanguage.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace corvella {

namespace {

bool loadQtTexts(QTranslator& translator, const QLocale& locale)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        return true;
    // Qt ships Portuguese as written in Brazil only: a Portuguese user reads it far better than English buttons
    // beside Portuguese labels.
    const QStringList otherRegions = QDir(folder).entryList(
        {QStringLiteral("qtbase_%1_*.qm").arg(QLocale::languageToCode(locale.language()))}, QDir::Files, QDir::Name);
    return !otherRegions.isEmpty() && translator.load(otherRegions.first(), folder);
}

// Replaces the translator kept in `installed` by one loaded with `load`; none when there is nothing to load.
template <typename Load> void replaceTranslator(QPointer<QTranslator>& installed, Load load)
{
    delete installed;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (load(*translator))
        QCoreApplication::installTranslator(translator);
    installed = translator;
}

} // namespace

void ShowProgramInLanguage(TauAutoUpgraderLanguage language)
{
    static QPointer<QTranslator> qtTexts;
    static QPointer<QTranslator> ownTexts;
    // Start-up, the update engine's start and its wizard's language all ask; a language already shown is not loaded
    // again.
    static TauAutoUpgraderLanguage shown = wlAuto;
    if (!QCoreApplication::instance() || (qtTexts && shown == language))
        return;
    shown = language;
    const QLocale locale = LocaleOf(language);
    replaceTranslator(qtTexts, [&](QTranslator& translator) { return loadQtTexts(translator, locale); });
    replaceTranslator(ownTexts, [&](QTranslator& translator) {
        return translator.load(locale, QStringLiteral("corvella"), QStringLiteral("_"),
                               QStringLiteral(":/translations"));
    });
    QGuiApplication::setLayoutDirection(locale.textDirection());
}

} // namespace corvella
