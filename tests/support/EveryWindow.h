#pragma once

#include "TextFit.h"
#include "UiFixture.h"

#include <QList>
#include <QPalette>
#include <QString>
#include <QTranslator>
#include <QWidget>
#include <memory>

namespace qv {

// Every window of the program, made and shown as the user meets them: the main window with a new page, then
// each dialog and tool window in turn. The help window is the fixture's own. A test walks them.
QList<QWidget *> openEveryWindow(UiFixture &f, std::unique_ptr<QWidget> &help);

// The program's words and Qt's in one language for as long as it lives ("" is English: no translation).
// The test sets the language itself, so that no LANG of the machine the tests run on reaches them.
class TestLanguage {
public:
    explicit TestLanguage(const QString &language);
    ~TestLanguage();
    TestLanguage(const TestLanguage &) = delete;
    TestLanguage &operator=(const TestLanguage &) = delete;
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_loaded = false;
};

// The palettes a desktop may give: "light" (the style's own, where the windows keep their grey), "dark" and
// "contrast" (high contrast: white on black).
QPalette desktopPalette(const QString &name);

} // namespace qv
