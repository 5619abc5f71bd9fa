/*
 * Describes the texts and links used for sharing, one root schema per channel, and ShareSettings,
 * which has a member for each kind. Most texts carry a `locale` at 1 and a `version` as their last
 * field, but the number of `version` depends on how many members precede it.
 */
#include "protocol/dto/share.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

constinit const Schema ShareTwitter::kSchema =
    Root<ShareTwitter>("ShareTwitter", 3124723124, [](auto& o, auto field) {
      field(1, o.locale);
      field(2, o.body);
      field(3, o.version);
    });

constinit const Schema DeepLinkResponseDto::kSchema =
    Root<DeepLinkResponseDto>("DeepLinkResponseDto", 2278992600, [](auto& o, auto field) {
      field(1, o.message);
      field(2, o.version);
    });

constinit const Schema ShareLink::kSchema = Nested<ShareLink>("ShareLink", [](auto& o, auto field) {
  field(1, o.appName);
  field(2, o.appUrl);
});

// `subject` takes number 2, which moves `body` to 3 and `version` to 4, one higher than in
// ShareSms and ShareTwitter.
constinit const Schema ShareMail::kSchema =
    Root<ShareMail>("ShareMail", 421716502, [](auto& o, auto field) {
      field(1, o.locale);
      field(2, o.subject);
      field(3, o.body);
      field(4, o.version);
    });

// ShareSms, ShareTwitter and ShareDeepLinkMessage describe the same three members under the same
// numbers. Their names and root numbers are what set them apart, so those must not be mixed up
// when a schema is copied.
constinit const Schema ShareSms::kSchema =
    Root<ShareSms>("ShareSms", 3615840538, [](auto& o, auto field) {
      field(1, o.locale);
      field(2, o.body);
      field(3, o.version);
    });

constinit const Schema ShareFacebook::kSchema =
    Root<ShareFacebook>("ShareFacebook", 1216229285, [](auto& o, auto field) {
      field(1, o.locale);
      field(2, o.title);
      field(3, o.caption);
      field(4, o.description);
      field(5, o.action);
      field(6, o.version);
    });

constinit const Schema ShareDeepLinkMessage::kSchema =
    Root<ShareDeepLinkMessage>("ShareDeepLinkMessage", 2701687906, [](auto& o, auto field) {
      field(1, o.locale);
      field(2, o.body);
      field(3, o.version);
    });

constinit const Schema ShareDeepLink::kSchema =
    Root<ShareDeepLink>("ShareDeepLink", 1347379173, [](auto& o, auto field) {
      field(1, o.url);
      field(2, o.deepLinkUrl);
      field(3, o.androidInviteToken);
      field(4, o.iosInviteToken);
      field(5, o.redirect);
      field(6, o.deepLinkMessages);
    });

constinit const Schema ShareSettings::kSchema =
    Root<ShareSettings>("ShareSettings", 2153730306, [](auto& o, auto field) {
      field(1, o.links);
      field(2, o.mails);
      field(3, o.sms);
      field(4, o.facebook);
      // `version` is not the last field here: it has 5, and `twitter` and `deepLink` follow as 6
      // and 7. Moving it to the end would renumber all three.
      field(5, o.version);
      field(6, o.twitter);
      field(7, o.deepLink);
    });

}  // namespace tavlin::dto
