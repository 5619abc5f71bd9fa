// Template: prefabs/views/PartyWithLastOpponents
import Tavlin

OpponentPicker {
    viewMode: PartyWithFavoriteOrLastOpponentsView.LastOpponents
    titleKey: "Txt.Opponents.Last"
    empty { icon: "history"; key: "Txt.Opponents.Last.Empty" }
}
