#pragma once
// What the pull-down header and the load-more footer share: a state (idle, pulled far enough,
// refreshing), a title per state, and the block that runs when refreshing begins. Beginning
// while already refreshing starts nothing new. Hiding the control (hide()/setHidden()) takes it
// out of the scroll view's way; it can then not be pulled.
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kit {

class Label;
class ScrollView;

class RefreshControl : public QWidget
{
    Q_OBJECT
public:
    enum class State { Idle, Pulling, Refreshing };
    using Block = std::function<void()>;

    State state() const { return m_state; }
    bool isRefreshing() const { return m_state == State::Refreshing; }
    void setRefreshingBlock(Block block) { m_block = std::move(block); }

    void beginRefreshing();
    void endRefreshing();

    QString title(State state) const { return m_titles.value(state); }
    void setTitle(const QString &title, State state);
    Label *stateLabel() const { return m_stateLabel; }

    void setVisible(bool visible) override;

Q_SIGNALS:
    void stateChanged(kit::RefreshControl::State state);

protected:
    RefreshControl(ScrollView *scrollView, Block block, int height);

    ScrollView *scrollView() const { return m_scrollView; }
    // The scroll view's inset without what this control added.
    qreal otherInsetTop() const;
    qreal otherInsetBottom() const;
    // Adds `amount` to the scroll view's top or bottom inset in place of what this control added before.
    void applyInset(qreal amount);

    virtual bool insetsAtTop() const = 0;
    virtual void reposition() = 0;
    virtual void scrolled() = 0;
    virtual void draggingEnded() = 0;
    // Refreshing begins (true) or ends (false): make room for the control or give it back.
    virtual void refreshingChanged(bool refreshing) = 0;
    // The control was shown or hidden.
    virtual void visibilityChanged() {}

    void setState(State state);

private:
    QPointer<ScrollView> m_scrollView;
    Block m_block;
    State m_state = State::Idle;
    QHash<State, QString> m_titles;
    Label *m_stateLabel;
    qreal m_appliedInset = 0;
};

} // namespace kit
