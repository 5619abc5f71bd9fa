#pragma once

#include "server_client/network/cc.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"

/// The words in which the operations of `SvcNetworkServices` are written.
namespace tavlin::operations {

using Parameter = RequestParameters::Parameter;

/// Sent only when `condition` holds.
Parameter When(bool condition, Parameter parameter);
Parameter IfNotEmpty(const char* key, const QString& text);
Parameter IfPositive(const char* key, qint64 id);

Parameter PlayerId(qint64 player_id);
Parameter LocalPlayerId();
Parameter GameLanguage();
Parameter InterfaceLanguage();
Parameter SettingsVersion();
Parameter Udid();
Parameter AppPackage();

/// The parameters of an operation that changes something on the server, with a key that is made
/// as the player acts. Every re-send of the request carries the same key, so the server acts on
/// it once and answers it again as it first did.
RequestParameters Once(RequestParameters parameters, const QString& key = NewRequestKey());
/// Those of an act of which each is one of a kind, such as a line written: it is asked for again
/// only by its own key, never by another act that looks the same.
RequestParameters Distinct(RequestParameters parameters, const QString& key = NewRequestKey());

template <typename TResult>
RequestPtr Get(const char* path, RequestParameters parameters, OnSuccess<TResult> on_success,
               OnServiceError on_error, SpinnerOptions spinner = kNoSpinner) {
  return SvcNetwork::Instance().Send(path, std::move(parameters), std::move(on_success),
                                     std::move(on_error), spinner);
}

template <typename TResult>
RequestPtr Post(const char* path, RequestParameters parameters, OnSuccess<TResult> on_success,
                OnServiceError on_error, SpinnerOptions spinner, HttpForm form = {}) {
  return SvcNetwork::Instance().SendPost(path, std::move(parameters), std::move(on_success),
                                         std::move(on_error), spinner, std::move(form));
}

}  // namespace tavlin::operations
