#pragma once
// The bar of tab buttons at the bottom of a tab bar controller. Other views may be laid over it.
#include <QColor>
#include <QWidget>

#include <functional>

class QToolButton;

namespace kit {

class TabBarItem;

class TabBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 49;

    explicit TabBar(QWidget *parent = nullptr);

    void setItems(const QList<TabBarItem *> &items);
    void setSelectedIndex(int index);
    void setBarTintColor(const QColor &color);
    // Called with the index of a tapped button.
    std::function<void(int)> onTap;
    QToolButton *buttonAt(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What a button shows; only what changed is handed to the button (restyling one is costly).
    struct ButtonLook
    {
        QString title;
        QString image;
        QColor titleColor;
    };

    void refreshButton(int index);
    void layoutButtons();

    QList<TabBarItem *> m_items;
    QList<QToolButton *> m_buttons;
    QList<ButtonLook> m_looks;
    int m_selected = 0;
    QColor m_tint{247, 247, 247}; // the platform's own light bar
};

} // namespace kit
