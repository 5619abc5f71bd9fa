// Template: prefabs/views/PartyWithFavoriteOpponents
import Tavlin

OpponentPicker {
    viewMode: PartyWithFavoriteOrLastOpponentsView.FavoriteOpponents
    titleKey: "Txt.Opponents.Favorites"
    empty { icon: "star"; key: "Txt.Opponents.Favorites.Empty" }
}
