#pragma once
// A cell that tables and grids take out of view and hand out again for another row of the same
// kind (its reuse identifier) instead of creating a new widget.
#include <QColor>
#include <QWidget>

namespace kit {

class ReusableView : public QWidget
{
    Q_OBJECT
public:
    explicit ReusableView(const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &identifier) { m_reuseIdentifier = identifier; }

    // Called before the cell is handed out again; subclasses reset what the last row left behind.
    virtual void prepareForReuse();

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false);

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);
    QColor selectedBackgroundColor() const { return m_selectedBackground; }
    void setSelectedBackgroundColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_reuseIdentifier;
    bool m_selected = false;
    QColor m_background = Qt::white;
    QColor m_selectedBackground = QColor(217, 217, 217);
};

} // namespace kit
