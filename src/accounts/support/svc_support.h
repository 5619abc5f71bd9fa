#pragma once

#include "foundation/services/svc.h"

namespace tavlin {

/// The way to the publisher's support: the help-desk pages, and e-mails that carry diagnostics.
class SvcSupport : public Svc<SvcSupport> {
 public:
  /// The purpose of an e-mail.
  enum class Tag { REPORT_ERROR, SUPPORT, REPORT_PLAYER, CONTESTED_WORD };

  /// Only makes the service exist early.
  void Init() {}

  /// The help desk's home page, in the language of the dictionary.
  QString SupportUrl() const;
  void ShowFAQ() const;
  void ExplainDictionaryRules() const;

  /// `prefillText` is the error, or the reported player's friend code; other tags ignore it.
  void ShowConversationWithPrefillText(const QString& prefillText, Tag tag) const;
  void SendMail(const QString& email, const QString& subject, const QString& body) const;
};

}  // namespace tavlin
