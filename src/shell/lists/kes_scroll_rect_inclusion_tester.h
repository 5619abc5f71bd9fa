#pragma once

#include <QRectF>

#include "engine/ui/scroll_rect.h"

namespace tavlin {

/// Tests at every scroll whether its object lies in the nearest scroll view (the panel) and in that
/// view's content. A "Go" event announces a change and a "Stay" event confirms a state. Rectangles
/// are given from their top left corner in world units, so their height is negative.
class KesScrollRectInclusionTester : public Component {
  Q_OBJECT
  Q_PROPERTY(bool isActivatedPanelOverlapTest MEMBER testsPanelOverlap_)
  Q_PROPERTY(bool isActivatedPanelInclusionTest MEMBER testsPanelInclusion_)
  Q_PROPERTY(bool isActivatedContentOverlapTest MEMBER testsContentOverlap_)
  Q_PROPERTY(bool isActivatedContentInclusionTest MEMBER testsContentInclusion_)

 public:
  /// The element's rectangle and the scroll position.
  using ElementEvent = Event<QRectF, QPointF>;
  /// The same with the content's rectangle between them.
  using ContentEvent = Event<QRectF, QRectF, QPointF>;

  void OnSrChanged(QPointF posRelSr);

  ElementEvent OnGoTotallyInsidePanel;
  ElementEvent OnGoTotallyOutsidePanel;
  ElementEvent OnStayTotallyInsidePanel;
  ElementEvent OnGoTotallyInsideContent;
  ElementEvent OnGoTotallyOutsideContent;
  ElementEvent OnStayTotallyInsideContent;
  ElementEvent OnGoPartiallyInsidePanel;
  ElementEvent OnGoPartiallyOutsidePanel;
  ElementEvent OnStayPartiallyInsidePanel;
  ContentEvent OnGoPartiallyInsideContent;
  ContentEvent OnGoPartiallyOutsideContent;
  ContentEvent OnStayPartiallyInsideContent;

 protected:
  void Awake() override;

 private:
  bool testsPanelOverlap_ = true;
  bool testsPanelInclusion_ = true;
  bool testsContentOverlap_ = true;
  bool testsContentInclusion_ = true;
  WeakRef<ScrollRect> srPanel_;
  /// How many of the two test corners were inside at the last scroll; -1 before the first.
  int cornersInPanel_ = -1;
  int cornersInContent_ = -1;
};

}  // namespace tavlin
