/*
 * Builds the offer row and fills it. The constructor makes each outlet and nests the layouts: the
 * picture, a facts column (name line, type, city chip strip) and a call column across the top,
 * with address and distance below. showOffer writes every outlet from one model. The city list it
 * stores is the list that the strip's data-source methods read, so the chip count, chip text and
 * chip size always come from one list. The call button reaches the owner only through callBlock.
 */
#include "market/CheyuanTableViewCell.h"

#include "common/Palette.h"
#include "common/RowButtons.h"
#include "kit/views/FlatButton.h"
#include "kit/views/ImageView.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "market/CheyuanCityChip.h"
#include "market/CheyuanModel.h"
#include "market/MarketImages.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using kit::Screen;

namespace {

// Registration and dequeue must use the same identifier, so both read this one constant.
const QString kChipIdentifier = QStringLiteral("collectionCell");
const QColor kDarkText(50, 50, 50);
const QColor kGreyText(153, 153, 153);
// The plate's masked positions, counted from 0.
const std::size_t kFirstMasked = 2;
// Positions 2 to 4 inclusive make three masked characters: "ABCDEFG" becomes "AB***FG".
const std::size_t kLastMasked = 4;

} // namespace

CheyuanTableViewCell::CheyuanTableViewCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("CheyuanTableViewCell"), parent)
{
    setSelectionStyle(SelectionStyle::None);
    titleImageView = new kit::ImageView(this);
    titleImageView->setObjectName(QStringLiteral("titleImageView"));
    // The picture is square, with both sides taken from one scaled width, and its corners are
    // rounded by 5.
    const int side = int(Screen::w(190));
    titleImageView->setFixedSize(side, side);
    titleImageView->setCornerRadius(5);
    Name = makeLabel("Name", 15, kDarkText);
    // A flat button, not a label, gives the plate a white fill with a blue outline and rounded
    // corners. Later code reaches it only through the QPushButton pointer chepaiNumber.
    auto *plate = new kit::FlatButton(QString(), this);
    plate->setObjectName(QStringLiteral("chepaiNumber"));
    plate->setFont(Screen::font(12));
    plate->setFillColor(Qt::white);
    plate->setBorderColor(palette::blue());
    plate->setTitleColor(palette::blue());
    plate->setCornerRadius(Screen::w(9));
    plate->setPadding(6, 1);
    chepaiNumber = plate;
    subtitleImageview = new kit::ImageView(this);
    subtitleImageview->setObjectName(QStringLiteral("subtitleImageview"));
    subtitleImageview->setFixedSize(int(Screen::w(48)), int(Screen::w(48)));
    // The badge image is set once here; showOffer only shows or hides it for each offer.
    setNamedImage(subtitleImageview, QStringLiteral("list_ic_zi"));
    Cartype = makeLabel("Cartype", 13, kDarkText);
    address = makeLabel("address", 12, kGreyText);
    distance = makeLabel("distance", 12, kGreyText);
    hadContactNumber = makeLabel("hadContactNumber", 11, kGreyText);
    // A fixed caption under the call button; showOffer never changes it.
    hadContactNumber->setText(QStringLiteral("联系司机"));
    hadContactNumber->setAlignment(Qt::AlignCenter);

    kit::FlatButton *callButton = makeRowCallButton(this);
    // The click goes through call(), so a click and a direct call() take the same path. callBlock
    // is read at click time, so the owner may set it after construction.
    connect(callButton, &QPushButton::clicked, this, [this] { call(); });

    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(int(Screen::w(20)));
    nameLine->addWidget(Name);
    nameLine->addWidget(chepaiNumber);
    nameLine->addWidget(subtitleImageview);
    // The stretch keeps name, plate and badge packed to the left, whatever the length of the name.
    nameLine->addStretch(1);
    auto *facts = new QVBoxLayout;
    facts->setSpacing(int(Screen::h(14)));
    facts->addLayout(nameLine);
    facts->addWidget(Cartype);
    facts->addWidget(buildChipStrip());
    auto *callColumn = new QVBoxLayout;
    callColumn->addStretch(1);
    callColumn->addWidget(callButton);
    callColumn->addWidget(hadContactNumber);
    // Equal stretches above and below centre the button and its caption vertically.
    callColumn->addStretch(1);
    auto *top = new QHBoxLayout;
    top->setSpacing(int(Screen::w(30)));
    // Top-aligned so the picture stays at the top of the row when the facts column is taller.
    top->addWidget(titleImageView, 0, Qt::AlignTop);
    top->addLayout(facts, 1);
    top->addLayout(callColumn);
    auto *bottom = new QHBoxLayout;
    // The address takes the spare width, which leaves the distance at its own size on the right.
    bottom->addWidget(address, 1);
    bottom->addWidget(distance);
    auto *column = new QVBoxLayout(this);
    const int margin = int(Screen::w(36));
    column->setContentsMargins(margin, int(Screen::h(30)), margin, int(Screen::h(40)));
    // Stretch factor 1 gives any extra height to the top block rather than to the address line.
    column->addLayout(top, 1);
    column->addLayout(bottom);
}

kit::Label *CheyuanTableViewCell::makeLabel(const char *name, qreal fontSize, const QColor &color)
{
    auto *label = new kit::Label(this);
    label->setObjectName(QLatin1String(name));
    label->setFont(Screen::font(fontSize));
    label->setTextColor(color);
    return label;
}

QWidget *CheyuanTableViewCell::buildChipStrip()
{
    kit::CollectionViewFlowLayout layout;
    // Horizontal scrolling keeps the cities on one line that scrolls sideways, 5 apart, with an
    // inset of 5 at each end.
    layout.scrollDirection = kit::CollectionViewFlowLayout::ScrollDirection::Horizontal;
    layout.sectionInset = QMarginsF(5, 0, 5, 0);
    layout.minimumInteritemSpacing = 5;
    layout.minimumLineSpacing = 5;
    addressCollectionView = new kit::CollectionView(layout, this);
    addressCollectionView->setObjectName(QStringLiteral("addressCollectionView"));
    addressCollectionView->setBackgroundColor(Qt::white);
    // As tall as its chips, which fit their cities' line.
    addressCollectionView->setFixedHeight(CheyuanCityChip::chipSize(QString()).height());
    // Registered under kChipIdentifier, the same identifier that cellForItemAtIndexPath dequeues
    // with.
    addressCollectionView->registerClass<CheyuanCityChip>(kChipIdentifier);
    // The cell answers for the strip itself, through the three collection-view methods at the end
    // of this file.
    addressCollectionView->setDataSource(this);
    addressCollectionView->setDelegate(this);
    return addressCollectionView;
}

QString CheyuanTableViewCell::plateText(const QString &car_no, bool masked)
{
    // A logged-in viewer gets the text untouched, an empty plate included.
    if (!masked)
        return car_no;
    // Converted to UTF-32 so each element is one character. In UTF-16 a character outside the
    // basic plane takes two units, and masking by index would split it.
    std::u32string characters = car_no.toStdU32String();
    // The second bound stops at the end of the plate: a three-character plate has only position 2
    // masked, and a plate of two or fewer characters comes back unchanged.
    for (std::size_t i = kFirstMasked; i <= kLastMasked && i < characters.size(); ++i)
        characters[i] = U'*';
    return QString::fromStdU32String(characters);
}

QString CheyuanTableViewCell::distanceText(float distance)
{
    // One decimal, rounded: 3.14 gives "距离3.1公里" and 0 gives "距离0.0公里". The float is widened to
    // double for the variadic call.
    return QString::asprintf("距离%.1f公里", double(distance));
}

QString CheyuanTableViewCell::typeText(const QString &car_type, const QString &car_length)
{
    // Type and length are joined by one space, with 米 after them: "A" and "4.2" give "A 4.2米". An
    // empty length still leaves the 米.
    return QStringLiteral("%1 %2米").arg(car_type, car_length);
}

void CheyuanTableViewCell::showOffer(const CheyuanModel &model, bool maskedPlate)
{
    // Without a picture address the image is cleared, so a row filled again does not keep the
    // previous offer's picture.
    if (!model.car_img.isEmpty())
        titleImageView->setImageWithURL(QUrl(model.car_img));
    else
        titleImageView->setImage(QImage());
    Name->setText(model.car_driver);
    chepaiNumber->setText(plateText(model.car_no, maskedPlate));
    // hasCert decides the badge on each fill: it is hidden for an offer without qualifications and
    // shown again for one with them.
    subtitleImageview->setHidden(!model.hasCert);
    Cartype->setText(typeText(model.car_type, model.car_length));
    // The cities go through the setter so the strip reloads with the new list.
    setCollectionViewDataArray(model.common_city);
    address->setText(model.car_city);
    distance->setText(distanceText(model.distance));
}

void CheyuanTableViewCell::setCollectionViewDataArray(const QStringList &cities)
{
    m_collectionViewDataArray = cities;
    // The reload comes right after storing, so the strip's count and chips read only the list just
    // set.
    addressCollectionView->reloadData();
}

void CheyuanTableViewCell::call()
{
    // Without a block the tap does nothing.
    if (callBlock)
        callBlock();
}

int CheyuanTableViewCell::numberOfItemsInSection(kit::CollectionView *, int)
{
    // The section is ignored: the strip has one chip per stored city, and an empty list shows no
    // chips.
    return int(m_collectionViewDataArray.size());
}

kit::CollectionViewCell *CheyuanTableViewCell::cellForItemAtIndexPath(kit::CollectionView *collectionView,
                                                                      const kit::IndexPath &indexPath)
{
    kit::CollectionViewCell *cell = collectionView->dequeueReusableCellWithReuseIdentifier(kChipIdentifier, indexPath);
    // qobject_cast gives null when the dequeued cell is not a chip; the cell is then returned
    // without text.
    if (auto *chip = qobject_cast<CheyuanCityChip *>(cell))
        chip->showCity(m_collectionViewDataArray.at(indexPath.item()));
    return cell;
}

QSizeF CheyuanTableViewCell::sizeForItemAtIndexPath(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    // Each chip is sized by its own city text through the same chipSize that gave the strip its
    // height, so longer names get wider chips.
    return CheyuanCityChip::chipSize(m_collectionViewDataArray.at(indexPath.item()));
}
