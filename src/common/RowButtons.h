#pragma once
// The buttons the market rows share, drawn by themselves (no style sheet): a row shows several of them and is
// repainted at every scroll step.
class QWidget;

namespace kit {
class FlatButton;
}

// The blue "电话" button of a goods or vehicle row, white title, rounded, named "callButton".
kit::FlatButton *makeRowCallButton(QWidget *parent);
