#pragma once
// A row of a TableView. Subclasses lay out their own subviews; the built-in styles offer a title,
// a detail text and a disclosure chevron for simple rows. The table draws no separator of its
// own: the cell paints its line along the bottom edge when the table asks for one.
#include "kit/views/ReusableView.h"

namespace kit {

class Label;

class TableViewCell : public ReusableView
{
    Q_OBJECT
public:
    enum class Style { Default, Value1, Subtitle };
    enum class SelectionStyle { None, Default };
    enum class Accessory { None, DisclosureIndicator };

    explicit TableViewCell(const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    TableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    Style style() const { return m_style; }
    // Made on first use, so cells that lay out their own subviews carry no unused labels.
    Label *textLabel();
    Label *detailTextLabel();

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style);
    Accessory accessoryType() const { return m_accessory; }
    void setAccessoryType(Accessory accessory);

    void setSelected(bool selected, bool animated = false) override;

    // Set by the table from its separator style.
    void setSeparatorVisible(bool visible);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLabels();

    Style m_style = Style::Default;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    Accessory m_accessory = Accessory::None;
    bool m_separatorVisible = false;
    Label *m_textLabel = nullptr;
    Label *m_detailLabel = nullptr;
};

} // namespace kit
