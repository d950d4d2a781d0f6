/*
 * Exercises the switch between English and Chinese through LocaleSetting, checking what the main
 * window, its pages and an open dialog show afterwards. Most tests build a MainWindow, switch the
 * language, run the event loop with processEvents and then read widget texts. Pages not on screen
 * are checked after advance() from the UiTest fixture has moved the clock far enough for them to
 * catch up. Further tests count the window's paint events during a switch, check that the choice
 * is stored in UserSettings and restored from there, and scan the translation source as XML for
 * unfinished or empty entries.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QXmlStreamReader>

#include "core/store/data_center.h"
#include "support/ui_fixture.h"
#include "ui/about/about_page.h"
#include "ui/common/locale_setting.h"
#include "ui/common/user_settings.h"
#include "ui/dialogs/rename_dialog.h"
#include "ui/eq/equalizer_page.h"
#include "ui/routing/input_output_page.h"
#include "ui/routing/route_captions.h"
#include "ui/routing/route_fragment.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"
#include "ui/surround/panoramic_page.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/lazy_retranslation.h"
#include "widgets/value_combo_box.h"

namespace {

using LanguageTest = UiTest;

// The dialog is opened before the switch, so the test covers retranslating a window that already
// exists; the title lambda runs findChild again on each call.
TEST_F(LanguageTest, SwitchingRedrawsEveryVisibleTextIncludingAnOpenDialog) {
    MainWindow window;
    window.show();
    auto* home = window.homePage();
    // Showing the about page makes it the page on screen, so its English button is among the texts
    // the switch must change at once.
    home->tab(MyHomePage::aboutPage)->click();
    auto* dialog = new RenameDialog(&window);
    dialog->present();
    const auto title = [dialog] {
        return dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text();
    };

    LocaleSetting::chooseChinese();
    // Texts are read only after the event loop has run, so any work the switch queued has been
    // done by then.
    QApplication::processEvents();
    EXPECT_TRUE(LocaleSetting::isChinese());
    EXPECT_EQ(home->tab(MyHomePage::aboutPage)->text(), QString::fromUtf8("关于"));
    EXPECT_EQ(home->writeButton()->text(), QString::fromUtf8("写入DSP"));
    // Combo box entries must follow the switch as well as buttons; index 5 is the entry checked.
    EXPECT_EQ(home->sourceBox()->itemText(5), QString::fromUtf8("WiFi配对"));
    EXPECT_EQ(window.findChild<AboutPage*>()->englishButton()->text(), QString::fromUtf8("英文"));
    EXPECT_EQ(title(), QString::fromUtf8("通道重命名"));

    // The about page's English button switches back just as the chooser functions do, and
    // languageCode then reports en.
    window.findChild<AboutPage*>()->englishButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(LocaleSetting::languageCode(), "en");
    EXPECT_EQ(home->tab(MyHomePage::aboutPage)->text(), "About");
    EXPECT_EQ(title(), "Channel Rename");
}

// A switch retranslates at once only the page on screen; the others follow one at a time, or at
// once when the user opens one of them.
TEST_F(LanguageTest, HiddenPagesFollowTheSwitchOneAtATimeOrWhenShown) {
    MainWindow window;
    window.show();
    auto* home = window.homePage();
    auto* about = window.findChild<AboutPage*>();
    auto* equalizer = window.findChild<EqualizerPage*>();
    // The routing page's views not shown are hidden pages too.
    auto* routing = window.findChild<InputOutputPage*>();
    const auto lowLevelCaption = [routing] {
        const auto* view = routing->routeView(InputOutputPage::lowLevelView);
        return view->findChild<RouteCaptions*>()->findChild<QLabel*>()->text();
    };

    LocaleSetting::chooseChinese();
    QApplication::processEvents();
    EXPECT_EQ(home->tab(MyHomePage::aboutPage)->text(), QString::fromUtf8("关于"));
    // The about page is not on screen yet, so its button still reads English right after the
    // switch; the low-level routing view's caption is in the same state.
    EXPECT_EQ(about->englishButton()->text(), "English");
    EXPECT_EQ(lowLevelCaption(), "Output");
    // Showing that routing view retranslates it at once, without waiting for its turn.
    routing->tab(InputOutputPage::lowLevelView)->click();
    EXPECT_EQ(lowLevelCaption(), QString::fromUtf8("输出"));
    home->tab(MyHomePage::aboutPage)->click();
    EXPECT_EQ(about->englishButton()->text(), QString::fromUtf8("英文"));

    // The catch-up spacing times the page count gives every hidden page its turn, one per spacing,
    // so the equalizer page has caught up by the end.
    advance(LazyRetranslation::catchUpSpacingMs * MyHomePage::pageCount);
    EXPECT_EQ(equalizer->linkedButton()->text(), QString::fromUtf8("联动"));

    // Switching back while the equalizer page stays hidden leaves its text unchanged until the
    // catch-up has run again.
    about->englishButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(equalizer->linkedButton()->text(), QString::fromUtf8("联动"));
    advance(LazyRetranslation::catchUpSpacingMs * MyHomePage::pageCount);
    EXPECT_EQ(equalizer->linkedButton()->text(), "Linked");
}

// Texts of another length move the layouts, the innermost first; the window is painted once, at
// the new places, not once more while its outer layouts have still to follow.
TEST_F(LanguageTest, ASwitchPaintsTheWindowOnce) {
    // Counts Paint events reaching the window; returning false lets every event through unchanged.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } count;
    // Several passes of the event loop give the nested layouts time to settle, since one pass may
    // leave work for the next.
    const auto settle = [] {
        for (int turn = 0; turn < 5; ++turn) {
            QApplication::processEvents();
        }
    };
    MainWindow window;
    window.resize(1280, 720);
    window.show();
    settle();
    // The filter is installed only once the first show has settled, so the initial paints are not
    // counted.
    window.installEventFilter(&count);

    LocaleSetting::chooseChinese();
    settle();
    // One switch must give exactly one paint; the count is cumulative, so the second switch brings
    // it to two.
    EXPECT_EQ(count.paints, 1);
    LocaleSetting::chooseEnglish();
    settle();
    EXPECT_EQ(count.paints, 2);
}

// The language the user chose comes back at the next start, over the system's.
TEST_F(LanguageTest, TheChosenLanguageIsRememberedForTheNextStart) {
    // Only the last of the three choices, Chinese, must end up stored once waitUntilSaved returns.
    LocaleSetting::chooseChinese();
    LocaleSetting::chooseEnglish();
    LocaleSetting::chooseChinese();
    LocaleSetting::waitUntilSaved();
    EXPECT_EQ(UserSettings::language(), "zh");
    // Writing en straight into the settings and then restoring shows that restoreChoice takes the
    // stored choice over the Chinese one now active.
    UserSettings::setLanguage(QStringLiteral("en"));
    LocaleSetting::restoreChoice();
    EXPECT_FALSE(LocaleSetting::isChinese());
    EXPECT_EQ(LocaleSetting::languageCode(), "en");
}

// A plain TEST without the UI fixture: it only reads the translation source named by
// KESTOVAR_TRANSLATION_SOURCE.
TEST(Translations, EveryTextHasAFinishedChineseTranslation) {
    QFile file(QStringLiteral(KESTOVAR_TRANSLATION_SOURCE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only translation start elements count; every other token is skipped.
        if (!xml.isStartElement() || xml.name() != QLatin1String("translation")) {
            continue;
        }
        ++messages;
        // The type attribute is read before readElementText moves the reader past the element; any
        // type at all marks the entry as failing.
        const auto type = xml.attributes().value(QStringLiteral("type")).toString();
        const auto text = xml.readElementText();
        EXPECT_TRUE(type.isEmpty()) << "unfinished: " << text.toStdString();
        EXPECT_FALSE(text.isEmpty());
    }
    EXPECT_FALSE(xml.hasError());
    // More than 50 messages keeps a file read as nearly empty from passing the loop's checks.
    EXPECT_GT(messages, 50);
}

// What used to stay in English, or read otherwise than its English, in Chinese: the bass outputs,
// the harmonic modes, the surround gain and the bass mode, and the switch names the processor is
// known to give.
TEST_F(LanguageTest, TheAtmosAndAboutTextsReadAsTheirEnglishInChinese) {
    // The reserve button names are set before the window is built; the third is empty, and only
    // the first two are checked.
    DataCenter::reserveButtons = {"Loudness", "Night Mode", ""};
    MainWindow window;
    window.show();
    LocaleSetting::chooseChinese();
    QApplication::processEvents();
    auto* atmos = window.findChild<PanoramicPage*>();
    atmos->show();
    QApplication::processEvents();
    QStringList labels;
    for (const auto* label : atmos->findChildren<QLabel*>()) {
        labels.push_back(label->text());
    }
    for (const char* text : {"低音左", "低音右", "增益", "模式"}) {
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    }
    // These two translations must not appear among the page's labels.
    EXPECT_FALSE(labels.contains(QString::fromUtf8("清晰度")));
    EXPECT_FALSE(labels.contains(QString::fromUtf8("谐波状态")));
    EXPECT_EQ(atmos->harmonicModeBox()->itemText(0), QString::fromUtf8("比例"));
    EXPECT_EQ(atmos->harmonicModeBox()->itemText(1), QString::fromUtf8("电平"));
    auto* about = window.findChild<AboutPage*>();
    about->show();
    QApplication::processEvents();
    EXPECT_EQ(about->reserveButton(0)->text(), QString::fromUtf8("响度"));
    EXPECT_EQ(about->reserveButton(1)->text(), QString::fromUtf8("夜间模式"));
    // Sets English again before the test ends, since the language choice lives outside the window.
    LocaleSetting::chooseEnglish();
}

}  // namespace
