/*
 * ShareSettings gathers the other structs, with a List per channel and one optional ShareDeepLink
 * that nests its own messages; only DeepLinkResponseDto stands apart.
 */
#pragma once

// The texts and links with which a player invites others.

#include "protocol/dto/values.h"

namespace tavlin::dto {

struct ShareTwitter {
  // Null if the message leaves it out; a text that was sent, even an empty one, decodes to a
  // string that is not null.
  QString locale;
  QString body;
  QString version;
  static const Schema kSchema;
};

struct DeepLinkResponseDto {
  QString message;
  QString version;
  static const Schema kSchema;
};

struct ShareLink {
  QString appName;
  QString appUrl;
  static const Schema kSchema;
};

struct ShareMail {
  QString locale;
  QString subject;
  QString body;
  QString version;
  static const Schema kSchema;
};

struct ShareSms {
  QString locale;
  QString body;
  QString version;
  static const Schema kSchema;
};

struct ShareFacebook {
  QString locale;
  QString title;
  QString caption;
  QString description;
  QString action;
  QString version;
  static const Schema kSchema;
};

struct ShareDeepLinkMessage {
  QString locale;
  QString body;
  QString version;
  static const Schema kSchema;
};

struct ShareDeepLink {
  QString url;
  QString deepLinkUrl;
  QString androidInviteToken;
  QString iosInviteToken;
  QString redirect;
  List<ShareDeepLinkMessage> deepLinkMessages;
  static const Schema kSchema;
};

struct ShareSettings {
  List<ShareLink> links;
  List<ShareMail> mails;
  List<ShareSms> sms;
  List<ShareFacebook> facebook;
  QString version;
  List<ShareTwitter> twitter;
  // A Ref where the channels above are Lists: it needs a test for null before it is followed,
  // while a null List just loops zero times.
  Ref<ShareDeepLink> deepLink;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
