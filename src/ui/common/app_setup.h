// What the application sets up once at start: Qt's own Russian texts and the user's separators.
#pragma once

#include <QApplication>

#include "core/numbers/number_locale.h"

void InstallQtTranslations(QApplication& app);
NumberLocale SystemNumberLocale();
