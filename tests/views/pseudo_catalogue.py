#!/usr/bin/env python3
"""Writes a catalogue whose every translation is its source text in ⟦ ⟧, from one of Vantel's.

Usage: pseudo_catalogue.py <vantel_xx.ts> <out.ts>. A view shown with it has every text that
went through the translation system wrapped; any other text in it was not marked for
translation (or is missing from the catalogues: run the update_translations target).
"""
import sys
import xml.etree.ElementTree as ET

tree = ET.parse(sys.argv[1])
root = tree.getroot()
# Two plural forms, whatever the catalogue read.
root.set("language", "en")
for message in root.iter("message"):
    wrapped = "⟦" + message.find("source").text + "⟧"
    translation = message.find("translation")
    translation.attrib.pop("type", None)
    for form in list(translation):
        translation.remove(form)
    if message.get("numerus") == "yes":
        translation.text = None
        for _ in range(2):
            ET.SubElement(translation, "numerusform").text = wrapped
    else:
        translation.text = wrapped
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
