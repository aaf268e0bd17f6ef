#include "update/QtTexts.h"

#include "update/UpdateMessages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace corvella {

void ShowQtTextsInUpdateLanguage()
{
    static QPointer<QTranslator> installed;
    // The engine's start and its wizard's language both ask; a language already shown is not loaded again.
    static TauAutoUpgraderLanguage shown = wlAuto;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || (installed && shown == SelectedLanguage()))
        return;
    shown = SelectedLanguage();
    delete installed;
    auto* translator = new QTranslator(application);
    if (translator->load(LocaleOf(SelectedLanguage()), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    installed = translator;
}

} // namespace corvella
