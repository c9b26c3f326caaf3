#include "ui/common/app_setup.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallQtTranslations(QApplication& app) {
  // The window is Russian whatever the system language is; Qt's own dialog texts follow it.
  auto* translator = new QTranslator(&app);  // owned by the application
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

NumberLocale SystemNumberLocale() {
  const QLocale system = QLocale::system();
  const QString decimal = system.decimalPoint();
  return {decimal.isEmpty() ? std::string(1, '.') : decimal.toStdString(),
          system.groupSeparator().toStdString()};
}
