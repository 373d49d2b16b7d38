"""Amounts as the tables hold them, and the names of their units."""

import itertools
import string
from decimal import Decimal


def pair(amount):
    """A displayed amount as (n, e), standing for n * 1000^e thousandths."""
    number, exponent = int(Decimal(str(amount)).scaleb(3)), 0
    while number and number % 1000 == 0:
        number, exponent = number // 1000, exponent + 1
    return number, exponent


def price_tag(decade):
    """Ten to the given power, rounded to a figure that a shop would ask."""
    whole, fraction = divmod(decade, 1)
    figure = min((1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5, 10), key=lambda tag: abs(tag - 10**fraction))
    return Decimal(str(figure)).scaleb(int(whole))


def unit_names(count):
    """Names for 1000^0 to 1000^(count - 1): none, K, M, B, T, aa to zz, then Aa to Zz."""
    pairs = itertools.product(string.ascii_letters, string.ascii_lowercase)
    names = ["", "K", "M", "B", "T"] + ["".join(letters) for letters in pairs]
    if count > len(names):
        raise ValueError(f"{count} unit names are needed, and two letters give only {len(names)}")
    return names[:count]
