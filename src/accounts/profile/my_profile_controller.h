#pragma once

#include "accounts/badges/badge_images.h"
#include "accounts/profile/common_profile_controller.h"
#include "accounts/statistics/elo_controller.h"
#include "accounts/statistics/graph/stat_graph_controller.h"
#include "engine/ui/input_field.h"

namespace tavlin {

/// The own profile: level, statistics and the graph of games against friends, and the editing of
/// name and picture. Edits wait in `SvcProfile` until they are saved.
class MyProfileController : public CommonProfileController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* friendCodeText MEMBER friendCodeText_)
  Q_PROPERTY(tavlin::StatGraphController* statGraph MEMBER statGraph_)
  Q_PROPERTY(QQuickItem* noStatGraph MEMBER noStatGraph_)
  Q_PROPERTY(QQuickItem* statsRoot MEMBER statsRoot_)
  Q_PROPERTY(tavlin::EloController* eloController MEMBER eloController_)
  Q_PROPERTY(tavlin::ApplyLevelImage* applyLevel MEMBER applyLevel_)
  Q_PROPERTY(tavlin::ApplyMedalImage* applyMedal MEMBER applyMedal_)
  Q_PROPERTY(tavlin::InputField* inputEditName MEMBER inputEditName_)
  Q_PROPERTY(tavlin::Label* namePlaceholder MEMBER namePlaceholder_)
  /// Whether the profile being edited has a picture that could be removed.
  Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

 public:
  /// Loads both kinds of statistics. `onDone` hears true once they show, and false for each
  /// failure.
  void Init(std::function<void(bool)> onDone);
  Q_INVOKABLE void Init() { Init({}); }
  Q_INVOKABLE void Clear() { statGraph_->Clear(); }
  Q_INVOKABLE void ShowWidePicture();

  void SetName(const QString& name) override;
  bool hasPicture() const;
  void SetPicture(const QImage& texture);
  void SetUnknownPicture() { SetPicture({}); }

  Q_INVOKABLE void SetEditingActive(bool active);
  Q_INVOKABLE void UpdatingName(const QString& name);
  Q_INVOKABLE void ChoosePicture();
  Q_INVOKABLE void RemovePicture();
  Q_INVOKABLE void SaveEditingProfile();
  Q_INVOKABLE void CancelEditingProfile();
  /// Shows the stored picture again.
  void RevertPicture();

  /// Gives the open game, if there is one, the local player's new picture.
  /// A picture whose storing or removal was awaited is shown as the server says it is now.
  static void TellNewsOfPictures();
  static void UpdateAppContextPictureInfo(const QString& pictureUrl,
                                          const QString& pictureMediumUrl);

 signals:
  void editing(bool active);
  void pictureChanged();
  void userWithFacebook(bool withFacebook);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void DispatchPicture(const QImage& texture) override;

 private:
  void UpdateStatsGraph(const dto::FriendsStatsListResponseDto& friends);
  void OnPicturePicked(const std::optional<QString>& path);
  void SavePicture();
  void SendPicture(const QImage& picture);
  void SendRemoval();
  void ReleaseBackKey();

  Label* friendCodeText_ = nullptr;
  StatGraphController* statGraph_ = nullptr;
  SceneObject* noStatGraph_ = nullptr;
  SceneObject* statsRoot_ = nullptr;
  EloController* eloController_ = nullptr;
  ApplyLevelImage* applyLevel_ = nullptr;
  ApplyMedalImage* applyMedal_ = nullptr;
  InputField* inputEditName_ = nullptr;
  Label* namePlaceholder_ = nullptr;
  QImage profilePicture_;
};

/// Passes the profile's two modes on to the animator beside it.
class ProfileMeAnimatorControllerBehavior : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void SetEditing(bool editing) { SetBool("Editing", editing); }
  Q_INVOKABLE void SetFacebook(bool facebook) { SetBool("Facebook", facebook); }

 private:
  void SetBool(const char* name, bool value);
};

}  // namespace tavlin
