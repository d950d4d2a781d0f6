// Every entry box of every page shows its longest values whole, sign and all, in the narrowest
// window and in both languages (the tests run once more at a scale factor of 2).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <string>

#include "support/ui_fixture.h"
#include "ui/common/locale_setting.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"
#include "ui/shell/theme.h"
#include "widgets/bounded_number_field.h"
#include "widgets/entry_box.h"
#include "widgets/field_grid.h"
#include "widgets/page_stack.h"

namespace {

// Whether `field` shows all of its text: a field too narrow for it scrolls, and the distance
// from the first character to the last is then shorter than the text.
bool showsWhole(QLineEdit* field) {
    const auto cursorAt = [field](int position) {
        field->setCursorPosition(position);
        field->grab();
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int start = cursorAt(0);
    const int end = cursorAt(static_cast<int>(field->text().size()));
    return end - start >= field->fontMetrics().horizontalAdvance(field->text()) - 1;
}

// Every item of a drop-down list fits the box's text area.
void expectItemsWhole(QComboBox* box, const std::string& where) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const auto area = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, box);
    for (int item = 0; item < box->count(); ++item) {
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(item)), area.width())
            << where << ", " << box->objectName().toStdString() << ": "
            << box->itemText(item).toStdString();
    }
}

class BoxFitTest : public UiTest {
protected:
    BoxFitTest() {
        Theme::apply(*qApp);
        window.resize(1280, 720);
        window.show();
    }

    // Each box on each page, at its lowest and highest value.
    void expectEveryBoxWhole(const char* language) {
        auto* home = window.homePage();
        for (int page = 0; page < MyHomePage::pageCount; ++page) {
            home->_changeTab(page);
            QApplication::processEvents();
            auto* shown = home->pages()->widget(page);
            for (auto* box : shown->findChildren<EntryBox*>()) {
                if (!box->isVisible()) {
                    continue;
                }
                for (const double value : {box->rules().min, box->rules().max}) {
                    box->setValue(value);
                    EXPECT_TRUE(showsWhole(box->field()))
                        << language << ", page " << page << ", " << box->objectName().toStdString()
                        << ": " << box->field()->text().toStdString() << " in "
                        << box->field()->width() << " px";
                }
            }
            // A grid's cells are as wide as the box that edits them.
            for (auto* grid : shown->findChildren<FieldGrid*>()) {
                for (int row = 0; row < grid->rows(); ++row) {
                    auto* field = grid->edit({row, grid->columns() - 1});
                    const auto* box = qobject_cast<EntryBox*>(field->parentWidget());
                    for (const double value : {box->rules().min, box->rules().max}) {
                        grid->setValue({row, grid->columns() - 1}, value);
                        EXPECT_TRUE(showsWhole(field))
                            << language << ", page " << page << ", "
                            << box->objectName().toStdString() << ": "
                            << field->text().toStdString() << " in " << field->width() << " px";
                    }
                }
            }
            for (auto* combo : shown->findChildren<QComboBox*>()) {
                if (combo->isVisible()) {
                    expectItemsWhole(combo,
                                     std::string(language) + ", page " + std::to_string(page));
                }
            }
            for (auto* bounded : shown->findChildren<BoundedNumberField*>()) {
                bounded->setValue(1000);
                EXPECT_TRUE(showsWhole(bounded->field())) << language << ", page " << page;
            }
        }
    }

    MainWindow window;
};

TEST_F(BoxFitTest, EveryBoxShowsItsLongestValuesWholeInBothLanguages) {
    expectEveryBoxWhole("English");
    LocaleSetting::chooseChinese();
    QApplication::processEvents();
    expectEveryBoxWhole("Chinese");
}

}  // namespace
