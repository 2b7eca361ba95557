#pragma once
// The base of the wheel pickers of the vehicle-offer form: over a dimmed layer, a white panel as wide as the
// screen slides up from the bottom edge in 0.3 s, with a grey strip ("取消" left, "确定" right) above the wheels.
// Closing slides it down and sends the picker to the back at once.
#include "common/OverlayViewController.h"
#include "kit/views/PickerView.h"

#include <QFont>
#include <QPointer>

class QPushButton;

class SlidingPickerViewController : public OverlayViewController,
                                    public kit::PickerViewDataSource,
                                    public kit::PickerViewDelegate
{
    Q_OBJECT
public:
    // "确定": the picker's own result, then closing.
    virtual void confirmClicked() = 0;
    // "取消" and the dimmed layer: closes without a result.
    void backButtonClicked();

    kit::PickerView *pickerView() const { return m_pickerView; }
    // Open: slid up and not yet closed.
    bool isOpen() const { return m_open; }

protected:
    // The panel and wheel heights in 2208ths of the screen height; the strip's font.
    SlidingPickerViewController(qreal panelDesignHeight, qreal wheelsDesignHeight, const QFont &stripFont);

    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Brings the picker to the front and slides the panel up.
    void slideUp();
    QWidget *panel() const { return m_panel; }

    // A row of the wheels: a label on a clear background, reused where the wheel offers one.
    static QWidget *rowLabel(QWidget *reusing, const QString &text, const QFont &font, Qt::Alignment alignment,
                             const QColor &color = Qt::black);
    // The system font of 18 points, 16 on a screen narrower than 414 points.
    static QFont wheelFont();

private:
    QPushButton *makeStripButton(const QString &title, const QColor &color, QWidget *strip);
    void placePanel();

    qreal m_panelDesignHeight;
    qreal m_wheelsDesignHeight;
    QFont m_stripFont;
    QPointer<QWidget> m_panel;
    QPointer<kit::PickerView> m_pickerView;
    bool m_open = false;
};
