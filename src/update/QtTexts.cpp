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
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    delete installed;
    auto* translator = new QTranslator(application);
    if (translator->load(LocaleOf(SelectedLanguage()), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    installed = translator;
}

} // namespace corvella
