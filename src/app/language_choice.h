#pragma once

#include <QSettings>

#include "messages/text.h"

// The language the window starts in: the one chosen before (kept in kavo.ini), else English
// on an English system (LANG=en_*), else Chinese, as the program always spoke.
Language StartingLanguage(const QSettings& settings);
void KeepLanguage(QSettings& settings, Language language);

// Qt's own dialogs and buttons in the language: Qt's Chinese translations for Chinese, its own
// English texts for English.
void ApplyQtTranslations(Language language);
