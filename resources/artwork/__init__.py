"""Draws every bitmap that a module embeds: the dialog's skin, its popup items and its help pages."""
