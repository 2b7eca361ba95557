#pragma once
// The load-more footer below a scroll view's content. With automatic refresh (the default) it
// sits after the last row and begins as soon as the user scrolls it fully into view; with it
// switched off it waits below the content until pulled up past its height and let go. A tap
// on it begins it too.
#include "kit/views/RefreshControl.h"

namespace kit {

class RefreshFooter : public RefreshControl
{
    Q_OBJECT
public:
    static constexpr int kHeight = 44;

    // Becomes `scrollView`'s footer, replacing any earlier one.
    RefreshFooter(ScrollView *scrollView, Block block);

    bool automaticallyRefresh() const { return m_automatic; }
    void setAutomaticallyRefresh(bool automatic);

protected:
    bool insetsAtTop() const override { return false; }
    void reposition() override;
    void scrolled() override;
    void draggingEnded() override;
    void refreshingChanged(bool refreshing) override;
    void visibilityChanged() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Top of the footer in content coordinates.
    qreal footerTop() const;
    // The room it takes below the content while shown (automatic) or refreshing (pulled).
    qreal neededInset() const;
    void updateInset();
    void updateIdleTitle();

    bool m_automatic = true;
};

} // namespace kit
