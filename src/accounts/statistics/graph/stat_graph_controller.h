#pragma once

#include <QQmlComponent>

#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "shell/debug/debug_service.h"

namespace tavlin {

class StatBarBehaviour;

/// The graph of games against friends: a bar for each, the most games first, and a box with the
/// figures of the selected one.
class StatGraphController : public Component, public IScoreGraph {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* barPrefab MEMBER barPrefab_)
  Q_PROPERTY(tavlin::ScrollRect* list MEMBER list_)
  Q_PROPERTY(tavlin::Label* topValueText MEMBER topValueText_)
  Q_PROPERTY(tavlin::Label* middleValueText MEMBER middleValueText_)
  Q_PROPERTY(tavlin::Label* bottomValueText MEMBER bottomValueText_)
  Q_PROPERTY(tavlin::Label* victories MEMBER victories_)
  Q_PROPERTY(tavlin::Label* victoriesPercent MEMBER victoriesPercent_)
  Q_PROPERTY(tavlin::Label* defeats MEMBER defeats_)
  Q_PROPERTY(tavlin::Label* defeatsPercent MEMBER defeatsPercent_)
  Q_PROPERTY(tavlin::Label* total MEMBER total_)
  Q_PROPERTY(tavlin::Label* opponentName MEMBER opponentName_)
  /// The height of the lowest bar, the room above the highest, and the least part of a bar.
  Q_PROPERTY(double bottomMargin MEMBER bottomMargin_)
  Q_PROPERTY(double topMargin MEMBER topMargin_)
  Q_PROPERTY(double minInsideBarMargin MEMBER minInsideBarMargin_)

 public:
  /// The bar shows in the next frame. An opponent without a game gets none.
  void AddScore(int victory, int defeat, const QString& name, const QString& friendCode,
                const QString& pictureUrl, int level, bool fake) override;
  void Clear();
  void ScrollEnable(bool enabled) { list_->horizontal = enabled; }

  void OnSelect(StatBarBehaviour* bar);
  void OnDeselect(StatBarBehaviour* bar);
  Q_INVOKABLE void OnShowProfileClick();

  Event<StatBarBehaviour*> OnSelectItem;
  Event<StatBarBehaviour*> OnDeselectItem;

 protected:
  void Update() override;

 private:
  void LayOut();

  QQmlComponent* barPrefab_ = nullptr;
  ScrollRect* list_ = nullptr;
  Label* topValueText_ = nullptr;
  Label* middleValueText_ = nullptr;
  Label* bottomValueText_ = nullptr;
  Label* victories_ = nullptr;
  Label* victoriesPercent_ = nullptr;
  Label* defeats_ = nullptr;
  Label* defeatsPercent_ = nullptr;
  Label* total_ = nullptr;
  Label* opponentName_ = nullptr;
  double bottomMargin_ = 30;
  double topMargin_ = 60;
  double minInsideBarMargin_ = 10;
  std::vector<StatBarBehaviour*> bars_;
  StatBarBehaviour* currentBarSelected_ = nullptr;
  bool dirty_ = false;
};

}  // namespace tavlin
