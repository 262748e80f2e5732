// The windows follow the desktop's font. At the stock font every rectangle is where it
// always was; at a larger font every window grows with it, by one factor that the texts
// need and no more, so that no text is cut, nothing reaches outside its window and every
// window stays on the screen.

#include "platform/child_fetch.h"
#include "tests/support/layout_faults.h"
#include "tests/ui/window_fixture.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/calculator_list_window.h"
#include "ui/dialogs/messages.h"
#include "ui/dialogs/page_windows.h"
#include "ui/dialogs/tips_window.h"
#include "ui/dialogs/unit_window.h"
#include "ui/dialogs/window_behaviour_window.h"
#include "ui/layout_scale.h"
#include "ui/program_icon.h"
#include "ui/widget_ui_services.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <vector>

using namespace tornavel;
using namespace tornavel::testing;

namespace {

// What the layout is under a desktop font: the recorded one, the recorded one grown by
// the factor, only kept at its stored size (the texts that the windows fit differ in
// width), or only showing every text whole.
enum class Layout { Stock, Grown, Unscaled, Whole };

struct DesktopFontCase {
    const char* name;
    const char* family;  // empty: the stock font's
    double times;        // the stock size times this
    Layout layout;
};

void PrintTo(const DesktopFontCase& c, std::ostream* out) { *out << c.name; }

// The texts a window shows, each as it is drawn.
QStringList ShownTexts(const QWidget* window)
{
    QStringList texts;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
    }
    texts.removeAll(QString());
    return texts;
}

// The size each picture of `window` is drawn at, and the sizes of the text of its text
// boxes in tenths of a point (the box's, then each run's that sets its own).
QStringList DrawnSizes(const QWidget* window)
{
    QStringList lines;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        QSize picture;
        if (const auto* fond = dynamic_cast<const FondImage*>(w))
            picture = fond->PictureSize();
        else if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->hasScaledContents())
            picture = label->pixmap().size();
        if (!picture.isEmpty())
            lines << QStringLiteral("%1 picture %2x%3").arg(WidgetPath(w)).arg(picture.width()).arg(picture.height());
        if (const auto* box = qobject_cast<const QTextEdit*>(w)) {
            QStringList sizes{QString::number(qRound(box->document()->defaultFont().pointSizeF() * 10))};
            for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
                for (auto run = block.begin(); !run.atEnd(); ++run) {
                    if (run.fragment().charFormat().hasProperty(QTextFormat::FontPointSize))
                        sizes << QString::number(qRound(run.fragment().charFormat().fontPointSize() * 10));
                }
            }
            lines << WidgetPath(w) + QStringLiteral(" text ") + sizes.join(u' ');
        }
    }
    return lines;
}

template <typename Ui>
struct AtFontSize : WindowFixture<Ui>, ::testing::WithParamInterface<DesktopFontCase> {
    ScaledApplicationFont font{GetParam().times, QString::fromLatin1(GetParam().family)};
    QStringList faults;
    QStringList rectangles;
    QStringList texts;

    void SetUp() override
    {
        const QString family = QString::fromLatin1(GetParam().family);
        if (!family.isEmpty() && QFontInfo(QApplication::font()).family() != family)
            GTEST_SKIP() << GetParam().family << " is not installed";
    }
    void Look(const QWidget* window)
    {
        faults << LayoutFaults(window);
        rectangles << NamedRectangles(window) << DrawnSizes(window);
        texts << ShownTexts(window);
    }
    void ExpectLayout(const char* stockFile)
    {
        faults.removeDuplicates();
        EXPECT_EQ(faults.join(u'\n').toStdString(), "");
        // The factor is what the texts need: no larger (give or take the sample that
        // measures them) than the larger of the ratios of the line heights and of the widths
        // of the widest-growing text.
        const QFontMetricsF stock(QFont(QStringLiteral("Sans Serif"), 9)), used(QApplication::font());
        double need = used.height() / stock.height();
        for (const QString& text : texts)
            need = std::max(need, used.horizontalAdvance(text) / stock.horizontalAdvance(text));
        EXPECT_LE(LayoutScale(), std::max(1.0, need) * 1.03);
        switch (GetParam().layout) {
        case Layout::Stock: ExpectStockRectangles(QString::fromLatin1(stockFile), rectangles); break;
        case Layout::Grown: ExpectStockRectangles(QString::fromLatin1(stockFile), rectangles, LayoutScale()); break;
        case Layout::Unscaled: EXPECT_EQ(LayoutScale(), 1.0); break;
        case Layout::Whole: break;
        }
    }
};

using DesktopFont = AtFontSize<FakeUi>;

// Every calculator panel, each of its prompts in turn and its result, in centimetres and
// in inches with the units shown.
TEST_P(DesktopFont, MainWindowShowsEveryPromptKeyAndNameWhole)
{
    for (const int unitRow : {1, 3}) {
        Start();
        ui.chosenUnitRow = unitRow;
        ui.chosenDisplayRow = 1;
        Find<QAction>(QStringLiteral("UniteMesure"))->trigger();
        for (int n = 0; n < CalculatorCount; ++n) {
            Open(n);
            for (int step = 0; step < 7; ++step) {
                faults << LayoutFaults(window.get());
                if (step == 5) {
                    QTest::keyClick(Keyboard(), Qt::Key_Return);
                    continue;
                }
                QTest::keyClicks(Keyboard(), QStringLiteral("2"));
                QTest::keyClick(Keyboard(), Qt::Key_Down);
                QTest::keyClicks(Keyboard(), QStringLiteral("&"));
            }
        }
        const auto* fond = dynamic_cast<const FondImage*>(Find(QStringLiteral("FondListe")));
        ASSERT_TRUE(QTest::qWaitFor([fond] { return !fond->PictureSize().isEmpty(); }));
        Look(window.get());
    }
    ExpectLayout("stock_main_window.txt");
}

// Each row of each drop-down list, chosen with the keys, shows whole in the closed list,
// which stays within its panel and ends no further right than the formula: every list of
// every calculator, reached as a user reaches it (a number typed, or a list's first row
// chosen, then "&&"), each row chosen first in the open list, after C, then again with
// the arrows on the closed list (a list may show other texts once a row was chosen).
TEST_P(DesktopFont, DropDownListsShowEveryChosenRowWhole)
{
    Start();
    QStringList cut;
    int rows = 0;
    for (int n = 0; n < CalculatorCount; ++n) {
        const CalculatorDescription& calculator = engine->Descriptions().Of(n);
        if (!calculator.hasList())
            continue;
        Open(n);
        auto* list = Find<QComboBox>(QStringLiteral("ListBox%1").arg(n));
        const QWidget* formula = Find(QStringLiteral("EdtFormule%1").arg(n));
        const auto press = [this](Qt::Key key) { QTest::keyClick(Keyboard(), key); };
        const auto closeWith = [this](const char* number) {
            QTest::keyClicks(Keyboard(), QString::fromLatin1(number) + u'&');
        };
        const auto term = [this] { return Seen(*engine).stack.Top().TermIndex; };
        const auto look = [&](int input, int row) {
            ++rows;
            QStyleOptionComboBox o;
            o.initFrom(list);
            o.currentText = list->currentText();
            // The style draws the text a pixel in from each side of the field's room.
            const QRect room =
                list->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, list);
            const int need = list->fontMetrics().horizontalAdvance(o.currentText) + 2;
            const int right = list->geometry().right();
            if (list->currentIndex() != row || need > room.width() || right > formula->geometry().right())
                cut << QStringLiteral("%1 input %2 row %3 \"%4\" needs %5 in %6, ends at %7 (formula %8)")
                           .arg(WidgetPath(list)).arg(input).arg(row).arg(o.currentText).arg(need).arg(room.width())
                           .arg(right).arg(formula->geometry().right());
            faults << LayoutFaults(window.get());
        };
        // The keys that bring the calculator, after C, to the input in hand.
        std::vector<std::function<void()>> earlier;
        for (int input = 0; input < calculator.inputCount(); ++input) {
            const bool last = input + 1 == calculator.inputCount();
            if (calculator.inputs[static_cast<size_t>(input)].list) {
                for (int row = 0; row < list->count(); ++row) {
                    press(Qt::Key_Escape);
                    for (const auto& keys : earlier)
                        keys();
                    press(Qt::Key_F4);
                    QAbstractItemView* open = list->view();
                    QTest::keyClick(open, Qt::Key_Home);
                    for (int down = 0; down < row; ++down)
                        QTest::keyClick(open, Qt::Key_Down);
                    QTest::keyClick(open, Qt::Key_Return);
                    ASSERT_TRUE(QTest::qWaitFor([open] { return !open->isVisible(); }));
                    look(input, row);
                }
                press(Qt::Key_Home);
                for (int row = 0; row < list->count(); ++row) {
                    if (row > 0)
                        press(Qt::Key_Down);
                    look(input, row);
                }
                const auto goOn = [this, press, last] {
                    press(Qt::Key_Home);
                    if (!last)
                        QTest::keyClicks(Keyboard(), QStringLiteral("&"));
                };
                goOn();
                earlier.push_back(goOn);
            } else if (!last) {
                // A number that the input takes: the first of these that "&&" accepts.
                for (const char* number : {"2", "300", "1"}) {
                    closeWith(number);
                    if (term() > input) {
                        earlier.push_back([closeWith, number] { closeWith(number); });
                        break;
                    }
                }
            }
            if (!last && term() != input + 1) {
                cut << QStringLiteral("%1 stays at input %2").arg(calculator.number).arg(term());
                break;
            }
        }
    }
    EXPECT_GT(rows, 0);
    cut.removeDuplicates();
    faults.removeDuplicates();
    EXPECT_EQ((cut + faults).join(u'\n').toStdString(), "");
}

// The windows of the menus, the message window and the page windows.
TEST_P(DesktopFont, SecondaryWindowsShowTheirTextsWhole)
{
    SetProgramIcon();
    Start();
    // The tips that the program installs.
    engine->SetDirectories(dir.path() + u'/', QCoreApplication::applicationDirPath() + u'/');
    TFOptions unit(strings, {});
    unit.SetUnitRow(1);
    Look(&unit);
    TFOptionAffichage behaviour(strings);
    Look(&behaviour);
    TFApropos about(strings);
    Look(&about);
    TFAstuces tips(strings, engine->Tips());
    Look(&tips);
    // A short message keeps the window's own width, a long one widens it; both lie at the
    // same height below the main window's top.
    for (const auto& [text, lines] : {std::pair{"Valeur non valide !", 1},
                                      {"Erreur de saisie :\nValeur non valide !\nAucun résultat valide pour ces paramètres !", 3}}) {
        TFMessages message;
        message.Prepare(QString::fromUtf8(text), lines, window->frameGeometry());
        Look(&message);
        rectangles << QStringLiteral("FMessages below the main window's top %1").arg(message.y() - window->frameGeometry().y());
    }
    ChildHttpClient network;
    TFMiseAjour update(strings, network, {}, QStringLiteral("http://127.0.0.1:9/"));
    Look(&update);
    TFMiseANiveau upgrade(strings, network, {}, QStringLiteral("http://127.0.0.1:9/"));
    Look(&upgrade);
    for (const int purpose : {CalculatorListWindow::ChooseDefault, CalculatorListWindow::ChooseFavourites}) {
        WithCalculatorList(*engine, purpose, [&](CalculatorListWindow& list) {
            TFLCalculettes calculators(strings, list);
            calculators.FormActivate();
            Look(&calculators);
        });
    }
    ExpectLayout("stock_windows.txt");
}

// The stock font and larger ones; a smaller one and a narrower family at the stock
// height, which keep the stored sizes; families whose letters grow less, or more, than
// their lines: Cantarell, a monospaced font, and a CJK fallback font, whose average glyph
// is far wider than its Latin letters.
const DesktopFontCase kDesktopFonts[] = {
    {"Stock", "", 1.0, Layout::Stock},
    {"Times1_25", "", 1.25, Layout::Grown},
    {"Times1_5", "", 1.5, Layout::Whole},
    {"Times2", "", 2.0, Layout::Whole},
    {"Points7", "", 7 / 9.0, Layout::Unscaled},
    {"Condensed9", "DejaVu Sans Condensed", 1.0, Layout::Unscaled},
    {"Cantarell11", "Cantarell", 11 / 9.0, Layout::Whole},
    {"Mono9", "DejaVu Sans Mono", 1.0, Layout::Whole},
    {"DroidFallback11", "Droid Sans Fallback", 11 / 9.0, Layout::Whole},
};

std::string CaseName(const ::testing::TestParamInfo<DesktopFontCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, DesktopFont, ::testing::ValuesIn(kDesktopFonts), CaseName);

// The windows that open beside the main window, or over it, lie on the screen's free area
// whenever they fit on it, the main window too.
using WindowsOnScreen = AtFontSize<WidgetUiServices>;

TEST_P(WindowsOnScreen, StayOnTheScreen)
{
    const StoodInDesktop panels({.freeArea = PanelledFreeArea});
    Start();
    const QRect area = FreeArea(window->screen());
    const auto expectOnScreen = [&area](const QWidget* shown) {
        const QRect frame = shown->frameGeometry();
        if (frame.width() <= area.width() && frame.height() <= area.height()) {
            EXPECT_TRUE(area.contains(frame)) << shown->objectName().toStdString();
        }
    };
    expectOnScreen(window.get());
    const auto whenShown = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            expectOnScreen(modal);
            modal->close();
        });
    };
    whenShown();
    ui.ShowAboutWindow();
    whenShown();
    ui.ShowTipsWindow(engine->Tips());
    int unitRow = 1, displayRow = 0;
    whenShown();
    ui.ShowUnitWindow(unitRow, displayRow, {});
    whenShown();
    ui.ShowWindowBehaviourWindow(false);
    whenShown();
    ui.ShowMessageForm(QStringLiteral("Valeur non valide !"), 1);
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, WindowsOnScreen, ::testing::ValuesIn(kDesktopFonts), CaseName);

// Before any window is shown there is no frame to go by: the main window is centred on
// the screen's free area, and a window asked for at its corner kept whole within it, with
// the frame that comes.
using FirstWindows = WindowFixture<FakeUi>;

TEST_F(FirstWindows, AreCentredAndKeptOnTheScreenWithTheirFrame)
{
    const StoodInDesktop panels({.freeArea = PanelledFreeArea});
    Build();
    EXPECT_LE(OffCentre(window.get()).manhattanLength(), 2);
    const QRect area = FreeArea(window->screen());
    TFApropos about(strings);
    MoveOnScreen(&about, area.bottomRight());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_TRUE(area.contains(about.frameGeometry()));
}

// The layout keeps the factor of the start: the panels built after the desktop's font
// changed lie within the window built before it.
using FontChangedWhileRunning = WindowFixture<FakeUi>;

TEST_F(FontChangedWhileRunning, PanelsBuiltAfterwardsLieWithinTheWindow)
{
    Start();
    const double factor = LayoutScale();
    const QFont startFont = QApplication::font();
    QFont larger = startFont;
    larger.setPointSizeF(startFont.pointSizeF() * 1.5);
    QApplication::setFont(larger);
    const auto restore = qScopeGuard([&startFont] { QApplication::setFont(startFont); });
    QStringList outside;
    for (int n = 0; n < CalculatorCount; ++n) {
        Open(n);
        outside << LayoutFaults(window.get()).filter(QStringLiteral("outside its window"));
    }
    EXPECT_EQ(outside.join(u'\n').toStdString(), "");
    EXPECT_EQ(LayoutScale(), factor);
}

} // namespace
