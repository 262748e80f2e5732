// Showing what the engine says is on screen: a panel's state in its widgets, and the
// window's caption, sub-calculation list and status bar.

#include "ui/tornavel_window.h"

#include "core/engine.h"
#include "ui/layout_scale.h"
#include "ui/panel_widgets.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace tornavel {

namespace {

// The open list is as wide as its longest row, whatever width the closed list has. A
// style that opens the list as a menu widens it to its rows itself; one that opens a
// plain list below the closed one would keep it as narrow as the closed list.
void FitListPopup(QComboBox* list)
{
    QAbstractItemView* view = list->view();
    int width = view->sizeHintForColumn(0) + 2 * view->frameWidth();
    if (list->count() > list->maxVisibleItems())
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    view->setMinimumWidth(std::max(width, 0));
}

// Moves the result field right for a prompt wider than its place.
void FitPrompt(PanelWidgets& w)
{
    // Measured in the font on screen: desktop fonts differ in width.
    const int needed = w.prompt->sizeHint().width();
    const int shift = needed - PromptRectangle().width();
    if (shift <= w.fieldShift)
        return;
    // The field keeps its right edge; once moved it stays, so that it does not jump
    // from one prompt to the next.
    w.fieldShift = shift;
    w.prompt->resize(needed, w.prompt->height());
    w.result->setGeometry(FieldRectangle().adjusted(shift, 0, 0, 0));
}

// The width the closed list needs to draw its longest row whole: the row, the room that
// the style keeps around the text (frame, arrow), and the pixel the label is drawn in
// from each side of that room.
int ListWidthForRows(const QComboBox* list)
{
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int row = 0; row < list->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(row)));
    QStyleOptionComboBox o;
    o.initFrom(list);
    const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, list);
    return list->width() - text.width() + widest + 2;
}

// The narrowest the prompt's box can be and still show its text whole: on one line, or,
// `wrapped`, broken at its words onto as many lines as the box's height holds.
int NarrowestPrompt(const QLabel* prompt, bool wrapped)
{
    const QFontMetrics metrics = prompt->fontMetrics();
    const int height = prompt->contentsRect().height();
    const int extra = prompt->width() - prompt->contentsRect().width();
    // The flags the label draws with: a doubled "&" shows once.
    const auto textRect = [&](int width, int flags) {
        return metrics.boundingRect(QRect(0, 0, width, height), Qt::TextShowMnemonic | flags, prompt->text());
    };
    int narrow = 1, wide = textRect(QWIDGETSIZE_MAX, 0).width();
    while (wrapped && narrow < wide) {
        const int width = (narrow + wide) / 2;
        const QRect text = textRect(width, Qt::TextWordWrap);
        if (text.width() <= width && text.height() <= height)
            wide = width;
        else
            narrow = width + 1;
    }
    return wide + extra;
}

// Places the list in the result field's place. A list whose longest row needs more room
// grows to the left over what the prompt leaves free of its text, the prompt's box ending
// before it, then to the right up to the formula's right edge, where the keys end too;
// when that is still too little, the prompt's text wraps onto the lines its box holds and
// the list grows further left: within the panel, so that every row it can hold shows whole
// once chosen, not cut.
void FitList(PanelWidgets& w, const PanelState& s)
{
    QRect box(Scaled(s.listLeft) + w.fieldShift, Scaled(s.listTop), FieldRectangle().width() - w.fieldShift,
              FieldRectangle().height());
    // Measured while on screen only: the rows of the panels out of sight are not walked
    // at each event, and the font is the one the rows are drawn in.
    const int needed = s.visible && s.listVisible ? ListWidthForRows(w.list) : 0;
    // The room between a prompt and the field beside it.
    const int gap = Scaled(kFieldLeft) - PromptRectangle().right() - 1;
    if (needed > box.width()) {
        const int right = box.right(), widest = w.formula->geometry().right();
        int leftmost = box.left();
        if (w.prompt) {
            leftmost = w.prompt->x() + NarrowestPrompt(w.prompt, false) + gap;
            if (widest + 1 - leftmost < needed)
                leftmost = w.prompt->x() + NarrowestPrompt(w.prompt, true) + gap;
        }
        box.setLeft(std::clamp(right + 1 - needed, std::min(leftmost, box.left()), box.left()));
        box.setRight(std::max(right, std::min(widest, box.left() + needed - 1)));
    }
    w.list->setGeometry(box);
    if (w.prompt) {
        const QWidget* field = s.listVisible ? static_cast<QWidget*>(w.list) : w.result;
        w.prompt->resize(field->x() - gap - w.prompt->x(), w.prompt->height());
        w.prompt->setWordWrap(w.prompt->width() < NarrowestPrompt(w.prompt, false));
    }
}

// The prompt labels a field (its buddy), so Qt would take an "&" in it for the mark of a
// shortcut: doubled, it shows as written.
QString PromptText(const QString& prompt)
{
    return QString(prompt).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void TFTornavel::RenderPanel(int n)
{
    const PanelState& s = engine_.Panel(n);
    PanelWidgets& w = panels_[static_cast<size_t>(n)];
    if (!w.panel) {
        // A panel is built at the latest when it comes on screen.
        if (s.visible)
            BuildPanel(n);
        return;
    }
    RenderPanelState(w, s);
}

void RenderPanelState(PanelWidgets& w, const PanelState& s)
{
    if (w.prompt && w.prompt->text() != PromptText(s.prompt)) {
        // Measured on one line; FitList wraps it again if the list beside it needs that.
        w.prompt->setWordWrap(false);
        w.prompt->setText(PromptText(s.prompt));
        FitPrompt(w);
    }
    if (w.result->text() != s.result)
        w.result->setText(s.result);
    w.result->setVisible(s.resultVisible);
    if (w.formula->toPlainText() != s.formula)
        w.formula->setPlainText(s.formula);

    if (w.list) {
        QStringList rows;
        rows.reserve(w.list->count());
        for (int i = 0; i < w.list->count(); ++i)
            rows.append(w.list->itemText(i));
        if (rows != s.listRows) {
            w.list->clear();
            w.list->addItems(s.listRows);
            FitListPopup(w.list);
        }
        if (w.list->currentIndex() != s.listIndex)
            w.list->setCurrentIndex(s.listIndex);
        FitList(w, s);
        w.list->setVisible(s.listVisible);
    }
    if (w.prompt) {
        // A screen reader names the field shown after the prompt.
        QWidget* field = w.list && s.listVisible ? static_cast<QWidget*>(w.list) : w.result;
        if (w.prompt->buddy() != field)
            w.prompt->setBuddy(field);
    }

    if (w.compute) {
        w.compute->setEnabled(s.computeEnabled);
        if (w.compute->toolTip() != s.computeHint)
            w.compute->setToolTip(s.computeHint);
    }
    if (w.next) {
        w.next->setEnabled(s.nextEnabled);
        if (w.next->toolTip() != s.nextHint)
            w.next->setToolTip(s.nextHint);
    }
    if (w.memory)
        w.memory->setEnabled(s.memoryEnabled);
    if (w.options) {
        // The engine may leave every button unchecked, which an exclusive group refuses.
        w.options->setExclusive(false);
        for (size_t i = 0; i < w.radios.size() && i < s.radios.size(); ++i) {
            QRadioButton* radio = w.radios[i];
            if (radio->text() != s.radios[i].caption)
                radio->setText(s.radios[i].caption);
            radio->setChecked(s.radios[i].checked);
        }
        w.options->setExclusive(true);
    }

    w.panel->setVisible(s.visible);
}

void TFTornavel::Render()
{
    const WindowState& state = engine_.Window();
    if (windowTitle() != state.caption)
        setWindowTitle(state.caption);

    for (int n = 0; n < static_cast<int>(panels_.size()); ++n)
        RenderPanel(n);

    QStringList rows;
    rows.reserve(offered_->count());
    for (int i = 0; i < offered_->count(); ++i)
        rows.append(offered_->item(i)->text());
    if (rows != state.offeredRows) {
        offered_->clear();
        offered_->addItems(state.offeredRows);
    }
    if (status_->text() != state.statusText)
        status_->setText(state.statusText);
    RenderMenus();
}

} // namespace tornavel
