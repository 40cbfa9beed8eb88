#pragma once
// The framework menu's giro items are drawn by the program: the item's
// picture, a miniature of the form, stretched over the whole item and framed
// with one pixel, black while the item is selected and otherwise in the
// colour of the menu's own canvas. Items without a picture look as usual.
#include <QPixmap>
#include <QProxyStyle>

#include "ui/foundation/layer.h"

class QAction;
class QMenu;

namespace bv::ui {

// Gives action its picture; the item then takes the picture's size.
void SetItemPicture(QAction* action, const QPixmap& picture);
QPixmap ItemPicture(const QAction* action);

// Makes menu draw the items that have a picture.
void OwnerDrawItems(QMenu* menu);

class TOwnerDrawnMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // The colour of the menu canvas at (1, 1), where no item is drawn.
    QColor CanvasColour(const QWidget* menu) const;
};

}  // namespace bv::ui
