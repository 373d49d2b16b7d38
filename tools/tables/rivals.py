"""The event's rhythm and its rivals, scaled to the score that the missions allow."""

import missions

DAY = 86400
EVENT_SECONDS = 3 * DAY
REST_SECONDS = 1 * DAY

RIVAL_COUNT = 79
# A player who gets through the missions' par tier wins. A few first missions are enough to leave the last place.
BEST_SCORE = 0.95 * missions.threshold_of(missions.PAR_TIER + 1)
WORST_SCORE = 15
# Above 1, the field thins out towards the top.
FIELD_SHAPE = 1.8
# Rivals stop shortly before the event does, so the board does not move while its reward waits.
FINISH_MINUTE = EVENT_SECONDS // 60 - 60

# Dealt out in turn, so that neighbours overtake one another. A player's own score grows with a power of about 0.35.
GROWTH_POWERS = (0.38, 0.55, 0.33, 0.45, 0.7)
APPEAR_MINUTES = (0, 0, 0, 20, 0, 0, 90, 0, 0, 0, 480)

FIRST_NAMES = (
    "Ada Alba Anouk Arlo Asha Basil Bea Bram Cleo Cosmo Dara Dev Edie Elio Emeka Esme Farid Fenn Flora Gus Hana Hugo "
    "Ida Ines Ivo Jonas Juno Kaito Kira Lars Leila Lotte Luca Mabel Malik Mei Milo Nadia Nico Noor Odile Olek Otis "
    "Paloma Pia Quinn Rafa Ravi Rosa Sami Sana Sven Tariq Tess Theo Uma Vera Wren Yara Zeke"
).split()
SURNAMES = (
    "Abacus Applecart Awning Bargain Bellweather Bobbin Brassbutton Bramble Bunting Candlewick Carraway Chalkboard "
    "Cobble Copperpot Crumpet Dovetail Doorbell Farthing Fairweight Gable Gingham Goodsale Haggle Halfpenny Hatbox "
    "Honeydew Inkwell Jampot Kettle Lamplight Latchkey Ledger Marzipan Mintleaf Nutmeg Oddment Parcel Pennywhistle "
    "Peppercorn Pickle Quill Rafter Ribbon Saffron Shutter Sixpence Skylight Spindle Tally Teacake Thimble Toffee "
    "Trinket Tuppence Twine Upstairs Velvet Wicker Windowsill Yardstick"
).split()


def rival_row(index):
    final = round(WORST_SCORE + (BEST_SCORE - WORST_SCORE) * (1 - index / (RIVAL_COUNT - 1)) ** FIELD_SHAPE)
    power = GROWTH_POWERS[index % len(GROWTH_POWERS)]
    appears = APPEAR_MINUTES[index % len(APPEAR_MINUTES)]
    start = final // 500 * 10
    return {
        "ID": index + 1,
        "AppearTime": appears,
        "StartFame": start,
        "AccelNum": round((final - start) / (FINISH_MINUTE - appears) ** power, 4),
        "AccelPower": power,
        "EndNum": final,
        "EndPower": 0,
    }


def tables():
    """(name, rows) of the schedule, the rivals and their names."""
    folder = missions.FOLDERS[0]
    yield f"{folder}/ActivityTimeConfig", [{"ID": "1", "EventDuration": str(EVENT_SECONDS), "EventCD": str(REST_SECONDS)}]
    for rivals_folder in missions.FOLDERS[:2]:
        yield f"{rivals_folder}/AIData_ActivityAsset", {"config": [rival_row(index) for index in range(RIVAL_COUNT)]}
    yield f"{folder}/AINameData", {"config": [{"NameA": a, "NameB": b} for a, b in zip(FIRST_NAMES, SURNAMES, strict=True)]}
