#pragma once
// Wheels side by side (components), each a column of rows that scrolls and comes to rest with one
// row in the centre band: that row is the component's selection. Rows show a title or a view of
// the owner's making. Row counts are asked when a component is reloaded, never in between.
#include "kit/core/DelegateRef.h"

#include <QWidget>

#include <vector>

namespace kit {

class PickerView;
class PickerWheel;

class PickerViewDataSource
{
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponentsInPickerView(PickerView *pickerView) = 0;
    virtual int numberOfRowsInComponent(PickerView *pickerView, int component) = 0;
};

class PickerViewDelegate
{
public:
    virtual ~PickerViewDelegate() = default;
    // Negative: the components share the width equally.
    virtual qreal widthForComponent(PickerView *, int) { return -1; }
    // Negative: PickerView::kDefaultRowHeight.
    virtual qreal rowHeightForComponent(PickerView *, int) { return -1; }
    virtual QString titleForRow(PickerView *, int, int) { return {}; }
    // A view for the row instead of its title; `reusing` is a view of this component out of sight
    // (or null) that may be filled and returned. Null means: show the title.
    virtual QWidget *viewForRow(PickerView *, int, int, QWidget *) { return nullptr; }
    // The user brought `row` of `component` to rest in the centre band.
    virtual void didSelectRow(PickerView *, int, int) {}
};

class PickerView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kDefaultRowHeight = 36;

    explicit PickerView(QWidget *parent = nullptr);
    ~PickerView() override;

    void setDataSource(std::weak_ptr<PickerViewDataSource> dataSource) { m_dataSource.set(std::move(dataSource)); }
    void setDataSource(PickerViewDataSource *dataSource) { m_dataSource.set(dataSource); }
    void setDelegate(std::weak_ptr<PickerViewDelegate> delegate) { m_delegate.set(std::move(delegate)); }
    void setDelegate(PickerViewDelegate *delegate) { m_delegate.set(delegate); }

    void reloadAllComponents();
    void reloadComponent(int component);
    int numberOfComponents() const { return int(m_wheels.size()); }
    int numberOfRowsInComponent(int component) const;
    // -1 when the component has no rows.
    int selectedRowInComponent(int component) const;
    // Moves the wheel without telling the delegate, as a program's choice is no user's.
    void selectRow(int row, int component, bool animated);
    // Every wheel still turning after the finger lifted rests at once on the row it was heading for, the delegate
    // told as of the user's choice (a wheel that depends on it follows): read after it, the selection is what the
    // band shows.
    void settleWheels();
    // The view shown for a row in sight, else null.
    QWidget *viewForRow(int row, int component) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class PickerWheel;
    void layoutWheels();
    QWidget *makeRowView(int row, int component, QWidget *reusing);
    void userSelected(int row, int component);
    bool ensureLoaded();

    DelegateRef<PickerViewDataSource> m_dataSource;
    DelegateRef<PickerViewDelegate> m_delegate;
    std::vector<PickerWheel *> m_wheels;
    QWidget *m_band;
    bool m_loaded = false;
};

} // namespace kit
