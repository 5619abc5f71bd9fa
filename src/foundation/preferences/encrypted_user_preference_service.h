#pragma once

#include <memory>

#include "foundation/preferences/user_preference_service.h"

namespace tavlin {

/// Scrambles every key and value on its way to another store. That keeps a casual reader from
/// editing them and no more: secrets belong in the credential store.
class EncryptedUserPreferenceService final : public AbstractUserPreferenceService {
 public:
  /// XORs bytes with a key that repeats, going on where the last block ended.
  class XORCryptoTransform {
   public:
    explicit XORCryptoTransform(QByteArray key) : key_(std::move(key)) {}
    /// Returns how many bytes were processed: `inputCount`, unless either array ends first.
    qsizetype TransformBlock(const QByteArray& input, qsizetype inputOffset, qsizetype inputCount,
                             QByteArray& output, qsizetype outputOffset);

   private:
    QByteArray key_;
    qsizetype keyOffset_ = 0;
  };

  explicit EncryptedUserPreferenceService(std::unique_ptr<UserPreferenceService> delegate)
      : delegate_(std::move(delegate)) {}

  using UserPreferenceService::LoadValue;
  using UserPreferenceService::SaveValue;

  void SaveValue(const QString& key, const QString& value) override;
  void SaveValue(const QString& key, const QByteArray& value) override;
  std::optional<QString> LoadValue(const QString& key) const override {
    return LoadValueFor(key, key);
  }
  std::optional<QString> LoadValueFor(const QString& key, const QString& callerKey) const override;
  std::optional<QByteArray> LoadBinaryValue(const QString& key) const override;
  void DeleteKey(const QString& key) override;
  void MoveAside(const QString& key) const override;

  static QString EncodeText(const QString& text);
  static QByteArray EncodeBytes(const QByteArray& bytes);
  static QByteArray DecodeBytes(const QByteArray& bytes) { return EncodeBytes(bytes); }

 private:
  /// The scrambled bytes of the value of `key`; nothing when there are none or they are damaged.
  std::optional<QByteArray> LoadScrambled(const QString& key, const QString& callerKey) const;

  std::unique_ptr<UserPreferenceService> delegate_;
};

}  // namespace tavlin
